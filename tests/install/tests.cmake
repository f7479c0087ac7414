# The installed tree, used from a temporary prefix (needs every installed program built).
add_test(NAME install_tree
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/installtest.sh ${PROJECT_BINARY_DIR})
