# The gallery of sample pictures ("由图库添加..."): drawn at build time into <data>/Gallery by
# tools/gallerygen, so no picture is kept in the sources.
set(_brevix_gallery_stamp ${BREVIX_DATA_OUTPUT}/Gallery/.complete)
add_custom_command(OUTPUT ${_brevix_gallery_stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${BREVIX_DATA_OUTPUT}/Gallery
    COMMAND brevix_gallerygen ${BREVIX_DATA_OUTPUT}/Gallery
    COMMAND ${CMAKE_COMMAND} -E touch ${_brevix_gallery_stamp}
    DEPENDS brevix_gallerygen
    COMMENT "Drawing the picture gallery")
add_custom_target(brevix_gallery DEPENDS ${_brevix_gallery_stamp})
add_dependencies(brevix_data brevix_gallery)
