brevix_add_gtest(tools_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/addressusagetest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/addressstepstest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/addresssearchtest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/batchmodifytest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/elementstatisticstest.cpp
    LIBS Brevix::Core)
