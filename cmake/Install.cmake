# cmake --install lays out the prefix the program finds from its own place (bin/../):
# bin/quelvara, an empty share/quelvara/pics/ for element pictures, a desktop entry and
# the application icon.
install(TARGETS quelvara RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY DESTINATION ${CMAKE_INSTALL_DATADIR}/quelvara/pics)
install(FILES ${PROJECT_SOURCE_DIR}/dist/quelvara.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/dist/quelvara.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
