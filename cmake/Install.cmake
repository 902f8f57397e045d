# What `cmake --install` puts under the prefix: the program, its desktop entry, icon, AppStream entry, man
# page and licences, in the places the freedesktop.org and FHS layouts give them.
include(GNUInstallDirs)

# AppStream wants web addresses for its screenshots: where the pictures of docs/pictures are published.
set(PELK_PICTURES_URL "https://pelk-analyzer.example/pictures"
    CACHE STRING "Web address of the published docs/pictures folder, for the AppStream screenshots")

set(desktop_sources ${PROJECT_SOURCE_DIR}/resources/desktop)
set(made ${PROJECT_BINARY_DIR}/install)
configure_file(${desktop_sources}/pelk-analyzer.metainfo.xml.in ${made}/pelk-analyzer.metainfo.xml @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/docs/pelk-analyzer.1.in ${made}/pelk-analyzer.1 @ONLY)

install(TARGETS pelk-analyzer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${desktop_sources}/pelk-analyzer.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${made}/pelk-analyzer.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${PELK_ICON_THEME_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${made}/pelk-analyzer.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/resources/font/OFL.txt
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
