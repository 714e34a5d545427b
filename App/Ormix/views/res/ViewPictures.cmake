# The block views' pictures, drawn at build time, and the resource script that
# makes them resources of type "JPG" of a program:
#
#   ormix_add_view_pictures(<target>)     adds the script to the target
#
# or, from a program's own resource script (with ${ORMIX_VIEW_PICTURES_DIR}
# on the resource compiler's include path and a dependency on the target
# OrmixViewPictures):   #include "ViewPictures.rc"
include_guard(GLOBAL)

find_program(ORMIX_CONVERT convert REQUIRED)
set(ORMIX_VIEW_PICTURES_DIR ${CMAKE_BINARY_DIR}/generated/view-pictures CACHE INTERNAL "")
set(_pictures
  ${ORMIX_VIEW_PICTURES_DIR}/canvas_background.bmp
  ${ORMIX_VIEW_PICTURES_DIR}/knob_upright.bmp
  ${ORMIX_VIEW_PICTURES_DIR}/knob_lying.jpg
  ${ORMIX_VIEW_PICTURES_DIR}/limiter_background.jpg)
set(ORMIX_VIEW_PICTURES ${_pictures} CACHE INTERNAL "")
add_custom_command(OUTPUT ${_pictures}
  COMMAND ${CMAKE_COMMAND} -E env CONVERT=${ORMIX_CONVERT}
          sh ${CMAKE_CURRENT_LIST_DIR}/draw-pictures.sh ${ORMIX_VIEW_PICTURES_DIR}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/draw-pictures.sh
  COMMENT "Drawing the block views' pictures")
add_custom_target(OrmixViewPictures DEPENDS ${_pictures})
configure_file(${CMAKE_CURRENT_LIST_DIR}/ViewPictures.rc.in ${ORMIX_VIEW_PICTURES_DIR}/ViewPictures.rc @ONLY)

function(ormix_add_view_pictures target)
  set(rc ${ORMIX_VIEW_PICTURES_DIR}/ViewPictures.rc)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                              PROPERTIES OBJECT_DEPENDS "${ORMIX_VIEW_PICTURES}")
  add_dependencies(${target} OrmixViewPictures)
endfunction()
