brevix_add_gtest(compiler_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/compilechecktest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/elementfieldstest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/kxbuildertest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/picturesectiontest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/recordreachtabletest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/recordreachtest.cpp
    LIBS Brevix::Core)
add_dependencies(compiler_tests brevix_data)
