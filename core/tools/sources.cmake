target_sources(brevixcore PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/addressusage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/elementstatistics.cpp
)
