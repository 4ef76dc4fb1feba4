# Translations of the texts the user reads (translations/quelvara_<lang>.ts, Qt Linguist):
#   quelvara_fr.ts  French;
#   quelvara_en.ts  English: the texts of the code stay as they are, since files and logs
#                   keep them byte for byte, and the program shows their correct English
#                   from this file (in English, in the C locale and in every language
#                   without a translation of its own).
#
# After texts were added or changed in the code, bring the .ts files up to date (new texts
# come in unfinished, removed ones are dropped), translate them, rebuild:
#     tools/update-translations.sh          (or: cmake --build <dir> --target quelvara_lupdate)
# which runs, in the source directory, for each language (fr, en):
#     lupdate -I . -locations none -no-obsolete -source-language en -target-language <lang> \
#             base data text ui masscalc app -ts translations/quelvara_<lang>.ts
# In quelvara_en.ts a text that needs no correction is translated by itself.
#
# The build turns each .ts into a .qm (lrelease, target quelvara_translations; rebuilt when
# the .ts changes) and embeds it in the program as :/translations/quelvara_<lang>.qm, so the
# program needs no install path to find it; nothing of them is installed.
find_package(Qt${QUELVARA_QT} ${QUELVARA_QT_MIN} REQUIRED COMPONENTS LinguistTools)

file(GLOB QUELVARA_TS_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/quelvara_*.ts)
set(QUELVARA_QM_DIR ${PROJECT_BINARY_DIR}/translations)
set_source_files_properties(${QUELVARA_TS_FILES} PROPERTIES OUTPUT_LOCATION ${QUELVARA_QM_DIR})
qt_add_translation(QUELVARA_QM_FILES ${QUELVARA_TS_FILES} OPTIONS -silent)
add_custom_target(quelvara_translations DEPENDS ${QUELVARA_QM_FILES})

# The resource file lists the .qm files by name, next to them in the build tree; it is only
# rewritten when the list changes.
set(qrc "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/translations\">\n")
foreach(qm ${QUELVARA_QM_FILES})
  get_filename_component(qmName ${qm} NAME)
  string(APPEND qrc "    <file>${qmName}</file>\n")
endforeach()
string(APPEND qrc "  </qresource>\n</RCC>\n")
file(WRITE ${QUELVARA_QM_DIR}/translations.qrc.new "${qrc}")
configure_file(${QUELVARA_QM_DIR}/translations.qrc.new ${QUELVARA_QM_DIR}/translations.qrc COPYONLY)
qt_add_resources(QUELVARA_QM_RESOURCES ${QUELVARA_QM_DIR}/translations.qrc)
target_sources(quelvara_core PRIVATE ${QUELVARA_QM_RESOURCES})

add_custom_target(quelvara_lupdate
  COMMAND ${CMAKE_COMMAND} -E env LUPDATE=$<TARGET_FILE:Qt${QUELVARA_QT}::lupdate>
          bash ${PROJECT_SOURCE_DIR}/tools/update-translations.sh
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Updating the translation sources from the code"
  VERBATIM)
