# What `cmake --install` puts under the prefix: the program, its desktop entry, icon, AppStream entry, man
# page and licences, in the places the freedesktop.org and FHS layouts give them.
include(GNUInstallDirs)

# AppStream wants web addresses for its screenshots: where the pictures of docs/pictures are published. Left
# empty, the AppStream entry has no screenshots rather than addresses that lead nowhere.
set(PELK_PICTURES_URL "" CACHE STRING "Web address (https://) of the published docs/pictures folder, for the AppStream screenshots")
# A Debian package has its licences in its copyright file (tools/build-deb.sh), where other installs have
# the licence texts.
option(PELK_LICENCE_FILES "Install the licence texts into the documentation folder" ON)

set(desktop_sources ${PROJECT_SOURCE_DIR}/resources/desktop)
set(made ${PROJECT_BINARY_DIR}/install)

set(PELK_SCREENSHOTS "")
if(PELK_PICTURES_URL)
    if(NOT PELK_PICTURES_URL MATCHES "^https://[^/]+")
        message(FATAL_ERROR "PELK_PICTURES_URL must be an https:// address, not '${PELK_PICTURES_URL}'")
    endif()
    string(REGEX REPLACE "/+$" "" PELK_PICTURES_URL "${PELK_PICTURES_URL}")
    configure_file(${desktop_sources}/pelk-analyzer.screenshots.xml.in ${made}/screenshots.xml @ONLY)
    file(READ ${made}/screenshots.xml PELK_SCREENSHOTS)
endif()
configure_file(${desktop_sources}/pelk-analyzer.metainfo.xml.in ${made}/pelk-analyzer.metainfo.xml @ONLY)

# The man page as man finds it installed, gzipped; -n leaves the name and time out, so the same page
# always gives the same file.
find_program(GZIP gzip REQUIRED)
configure_file(${PROJECT_SOURCE_DIR}/docs/pelk-analyzer.1.in ${made}/pelk-analyzer.1 @ONLY)
add_custom_command(OUTPUT ${made}/man/pelk-analyzer.1.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${made}/pelk-analyzer.1 ${made}/man/pelk-analyzer.1
    COMMAND ${GZIP} -9nf ${made}/man/pelk-analyzer.1
    DEPENDS ${made}/pelk-analyzer.1
    COMMENT "Compressing the man page"
    VERBATIM)
add_custom_target(man_page ALL DEPENDS ${made}/man/pelk-analyzer.1.gz)

install(TARGETS pelk-analyzer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${desktop_sources}/pelk-analyzer.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# Only when it is installed is the prefix known, which the entry's Exec line depends on.
install(CODE "
    set(desktop_entry [[${CMAKE_INSTALL_DATADIR}/applications/pelk-analyzer.desktop]])
    set(program_folder [[${CMAKE_INSTALL_BINDIR}]])
    include([[${PROJECT_SOURCE_DIR}/cmake/DesktopEntryExec.cmake]])
")
install(FILES ${made}/pelk-analyzer.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${PELK_ICON_THEME_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${made}/man/pelk-analyzer.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(PELK_LICENCE_FILES)
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/resources/font/OFL.txt
            DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
