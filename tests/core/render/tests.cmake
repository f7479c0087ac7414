# One CTest entry for the whole program rather than one per test: every process start pays for
# the GUI application, the font set-up and a project's 47 MB of records, which would multiply
# the run time by the number of tests.
add_executable(render_tests
    ${PROJECT_SOURCE_DIR}/tests/support/guitestmain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/samplepage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bitswitchtest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/goldenpicturestest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/graphstest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lamptest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pagerenderertest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/picturetest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/robustnesstest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shapestest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/textelementtest.cpp
)
target_link_libraries(render_tests PRIVATE GTest::gtest GTest::gmock Brevix::Core Qt6::Sql
                                           brevix_testpaths Brevix::Warnings)
add_test(NAME render_tests COMMAND render_tests)
set_tests_properties(render_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
