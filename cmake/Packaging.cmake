# Manual page, AppStream metadata and the Debian package (cpack -G DEB).
install(FILES ${PROJECT_SOURCE_DIR}/doc/manual.html DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/dist/quelvara.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/dist/org.quelvara.Quelvara.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_PACKAGE_NAME quelvara)
set(CPACK_PACKAGE_VENDOR "The Quelvara developers")
set(CPACK_PACKAGE_CONTACT "The Quelvara developers <quelvara@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Study the chemical elements on a periodic table")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt5core5a (>= 5.15), libqt5gui5 (>= 5.15), libqt5widgets5 (>= 5.15), libqt5charts5 (>= 5.15), libqt5svg5 (>= 5.15)")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "oxygen-icon-theme, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Periodic table, element list and details, property filters and charts, and a molar mass calculator, with all element data compiled in.")
include(CPack)
