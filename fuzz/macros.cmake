brevix_add_fuzzer(macrofile SOURCES ${CMAKE_CURRENT_LIST_DIR}/macrofilefuzz.cpp LIBS Brevix::Core)
brevix_add_fuzzer(macroimport SOURCES ${CMAKE_CURRENT_LIST_DIR}/macroimportfuzz.cpp LIBS Brevix::Core)
