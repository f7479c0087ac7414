target_sources(brevixcli PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/addressquery.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lookupcommand.cpp
    ${CMAKE_CURRENT_LIST_DIR}/statscommand.cpp
)
