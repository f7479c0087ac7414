# End-to-end serial tests: the real driver on one end of a pseudo-terminal, the panel emulator
# on the other.
if(TARGET panelemulib)
    brevix_add_gtest(devicelink_e2e_tests
        SOURCES
            ${CMAKE_CURRENT_LIST_DIR}/e2emain.cpp
            ${CMAKE_CURRENT_LIST_DIR}/serialdrivere2etest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/downloade2etest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/upgradee2etest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/clie2etest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/devicelinkclie2etest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/vzupdatee2etest.cpp
        LIBS Brevix::Cli panelemulib)
    if(TARGET vzupdate)
        add_dependencies(devicelink_e2e_tests vzupdate)
    endif()
endif()

# The device-link dialogs under the offscreen platform, and a preview program for looking at
# them on a screen (run by hand, not by CTest).
if(TARGET panelemulib AND TARGET builderdevicelink AND TARGET Qt6::Test)
    brevix_add_qtest(devicelink_dialogs_test
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/dialogstest.cpp
        LIBS builderdevicelink panelemulib)

    add_executable(devicelink_dialog_preview ${CMAKE_CURRENT_LIST_DIR}/dialogpreview.cpp)
    target_link_libraries(devicelink_dialog_preview PRIVATE builderdevicelink panelemulib brevix_testpaths Brevix::Warnings)
endif()

# The element dialogs of graphs, dates, texts by value, shapes and pictures, saved as pictures
# in both languages for looking at them (run by hand, not by CTest).
if(TARGET builderapp)
    add_executable(element_dialog_preview ${CMAKE_CURRENT_LIST_DIR}/elementdialogpreview.cpp)
    target_link_libraries(element_dialog_preview PRIVATE builderapp Brevix::Warnings)
endif()
