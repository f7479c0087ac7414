# builder-cli's commands run in-process: compile, render, simulate, the stores, and the file
# handling (full disks, parallel runs, read-only commands, build problems). One program with a
# GUI application object (render draws text).
add_executable(cli_tests
    ${PROJECT_SOURCE_DIR}/tests/support/guitestmain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/clifixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fulldisktest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/helptest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/machinereadabletest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/newcommandtest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/readonlytest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/compileproblemstest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/parallelrunstest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/compilecommandtest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rendercommandtest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/simulatecommandtest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/simulateonlinetest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/storecommandstest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/textformtest.cpp
    ${PROJECT_SOURCE_DIR}/tests/core/render/samplepage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lookupcommandtest.cpp
)
target_link_libraries(cli_tests PRIVATE GTest::gtest GTest::gmock Brevix::Core Brevix::Cli Qt6::Sql
                                        brevix_testpaths modbus Brevix::Warnings)
add_dependencies(cli_tests builder-cli brevix_data)
add_test(NAME cli_tests COMMAND cli_tests)
set_tests_properties(cli_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
