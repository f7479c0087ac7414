# builder-cli's file handling: full disks, parallel runs, read-only commands, build problems.
# One program with a GUI application object (render draws text).
add_executable(cli_tests
    ${CMAKE_CURRENT_LIST_DIR}/clitestmain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/clifixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fulldisktest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/newcommandtest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/readonlytest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/compileproblemstest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/parallelrunstest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lookupcommandtest.cpp
)
target_include_directories(cli_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}
                                             ${PROJECT_SOURCE_DIR}/tests/core/model
                                             ${PROJECT_SOURCE_DIR}/tests/core/compiler)
target_link_libraries(cli_tests PRIVATE GTest::gtest GTest::gmock Brevix::Core Brevix::Cli Qt6::Sql
                                        brevix_testpaths Brevix::Warnings)
add_dependencies(cli_tests builder-cli brevix_data)
add_test(NAME cli_tests COMMAND cli_tests)
set_tests_properties(cli_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
