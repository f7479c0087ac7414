# Installation in the usual Linux places, and a Debian package through CPack. The programs find
# their data as ../share/brevix and libpicora as ../lib beside themselves, so an installed tree
# holds no path of the build machine and can be moved as a whole.
include(GNUInstallDirs)

set(BREVIX_PROGRAMS builder-cli)
foreach(program builder pelvane vzupdate)
    if(TARGET ${program})
        list(APPEND BREVIX_PROGRAMS ${program})
    endif()
endforeach()
set_target_properties(${BREVIX_PROGRAMS} PROPERTIES INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
install(TARGETS ${BREVIX_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(TARGETS picora LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} NAMELINK_COMPONENT Development)
install(FILES ${PROJECT_SOURCE_DIR}/picora/include/picora.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT Development)
configure_file(${PROJECT_SOURCE_DIR}/packaging/picora.pc.in ${PROJECT_BINARY_DIR}/picora.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/picora.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT Development)

# The data the build assembled (device database, store templates, language files, help, the
# example project, the picture gallery, sounds, the firmware images), not the generators that
# made it nor the build's own files.
set(brevix_share ${CMAKE_INSTALL_DATADIR}/brevix)
install(DIRECTORY ${BREVIX_DATA_OUTPUT}/ DESTINATION ${brevix_share}
        PATTERN "CMakeFiles" EXCLUDE
        PATTERN "brevix_*" EXCLUDE
        PATTERN "*.cmake" EXCLUDE
        PATTERN "*.a" EXCLUDE
        PATTERN "*.cpp" EXCLUDE
        PATTERN "*.qrc" EXCLUDE
        PATTERN ".*" EXCLUDE)

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
install(FILES ${packaging}/brevix-builder.desktop ${packaging}/brevix-pelvane.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/icons/brevix-builder.svg ${packaging}/icons/brevix-pelvane.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${packaging}/brevix-project.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${packaging}/man/builder.1 ${packaging}/man/pelvane.1 ${packaging}/man/builder-cli.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaging}/builder-cli.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME builder-cli)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brevix)
set(CPACK_PACKAGE_VENDOR Brevix)
set(CPACK_PACKAGE_CONTACT "Brevix maintainers <brevix@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Operator panel editor, simulator and command-line tool chain")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Loaded as plugins, so the library scan cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-image-formats-plugins")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
