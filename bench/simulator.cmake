brevix_add_bench(bench_simulator SOURCES ${CMAKE_CURRENT_LIST_DIR}/simulatorbench.cpp LIBS Brevix::Core)
if(TARGET pelvaneapp)
    brevix_add_bench(bench_onlinelatency SOURCES ${CMAKE_CURRENT_LIST_DIR}/onlinelatencybench.cpp
                     LIBS Brevix::PelvaneApp modbus)
endif()
