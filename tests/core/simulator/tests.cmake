brevix_add_gtest(simulator_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/guienvironment.cpp
        ${CMAKE_CURRENT_LIST_DIR}/readertest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/registermemorytest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/formatdecimaltest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/keypadentrytest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/runtimetest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/elementpaintertest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/panelfacetest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/sessiontest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/clockmacrotest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/panelpicturestest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/compiledprojecttest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/kindroundtriptest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/onlinetest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/trendhistorytest.cpp
    LIBS Brevix::Core modbus)
