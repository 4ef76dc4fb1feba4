# Manual page, AppStream metadata, the Debian copyright and changelog, and the Debian
# package (cpack -G DEB).
#
# The package's maintainer is a cache variable; whoever builds packages for others sets it
# to their own name and address:
#     cmake -S . -B build-deb -DQUELVARA_MAINTAINER="Jane Doe <jane@example.net>" ...
# The default names the project and its address.
set(QUELVARA_MAINTAINER "The Quelvara developers <maintainers@quelvara.example.org>"
    CACHE STRING "Maintainer of the Debian package: a name and a mail address in <>")
# The Debian revision of the package (quelvara_<version>-<revision>_<arch>.deb).
set(QUELVARA_DEB_REVISION 1 CACHE STRING "Debian revision of the package")
set(QUELVARA_DEB_VERSION ${PROJECT_VERSION}-${QUELVARA_DEB_REVISION})

install(FILES ${PROJECT_SOURCE_DIR}/doc/manual.html DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/dist/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/dist/org.quelvara.quelvara.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page and the changelog are installed gzipped at the highest level, without
# a name or time stamp in the gzip header (the same bytes on every build).
find_program(GZIP_EXECUTABLE gzip REQUIRED)
set(QUELVARA_DIST_DIR ${PROJECT_BINARY_DIR}/dist)
configure_file(${PROJECT_SOURCE_DIR}/dist/changelog.Debian.in ${QUELVARA_DIST_DIR}/changelog.Debian @ONLY)
add_custom_command(
  OUTPUT ${QUELVARA_DIST_DIR}/quelvara.1.gz
  COMMAND ${GZIP_EXECUTABLE} -9nc ${PROJECT_SOURCE_DIR}/dist/quelvara.1 > ${QUELVARA_DIST_DIR}/quelvara.1.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/dist/quelvara.1
  VERBATIM)
add_custom_command(
  OUTPUT ${QUELVARA_DIST_DIR}/changelog.Debian.gz
  COMMAND ${GZIP_EXECUTABLE} -9nc ${QUELVARA_DIST_DIR}/changelog.Debian > ${QUELVARA_DIST_DIR}/changelog.Debian.gz
  DEPENDS ${QUELVARA_DIST_DIR}/changelog.Debian
  VERBATIM)
add_custom_target(quelvara_dist ALL
  DEPENDS ${QUELVARA_DIST_DIR}/quelvara.1.gz ${QUELVARA_DIST_DIR}/changelog.Debian.gz)
install(FILES ${QUELVARA_DIST_DIR}/quelvara.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${QUELVARA_DIST_DIR}/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/dist/quelvara.lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME quelvara)

set(CPACK_PACKAGE_NAME quelvara)
set(CPACK_PACKAGE_VENDOR "The Quelvara developers")
set(CPACK_PACKAGE_CONTACT "${QUELVARA_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://quelvara.example.org/")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON) # no debug package: the binary is stripped
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QUELVARA_DEB_REVISION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUELVARA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The libraries the program links (Qt, the C and C++ run-times) with the versions they
# need, found by dpkg-shlibdeps (package dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations (the standard dialogs in the user's language) of the Qt built against.
if(QUELVARA_QT STREQUAL "6")
  set(QUELVARA_QT_TRANSLATIONS_PACKAGE qt6-translations-l10n)
else()
  set(QUELVARA_QT_TRANSLATIONS_PACKAGE qttranslations5-l10n)
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "oxygen-icon-theme, ${QUELVARA_QT_TRANSLATIONS_PACKAGE}, xdg-utils")
# The first line is the summary; the others are the long description (Debian: at most 80
# characters a line).
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "study the chemical elements on a periodic table")
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Quelvara shows a periodic table of the 112 elements from hydrogen to"
  "copernicium, coloured by electron block, by chemical family or by a gradient"
  "over a numeric property, each with a legend."
  ""
  "A sortable element list opens a details page for each element with its"
  "physical values, history, electron configuration drawn as shells and a"
  "picture. Property filters hide elements from the table, the list and the"
  "chart and can be saved as filter sets. A chart plots any two properties"
  "against each other, and a molar mass calculator analyses chemical formulas."
  ""
  "All element data is compiled into the program.")
include(CPack)
