if(TARGET pelvaneapp)
    brevix_add_qtest(pelvane_tests
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/pelvanetest.cpp
        LIBS Brevix::PelvaneApp)
endif()
if(TARGET pelvaneapp)
    brevix_add_qtest(pelvane_online_tests
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/pelvaneonlinetest.cpp
        LIBS Brevix::PelvaneApp modbus)
endif()
