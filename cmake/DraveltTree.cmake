# Copies the shipped data files into the runnable tree at every build, so the
# program finds them relative to its own executable.
add_custom_target(dravelt_data ALL
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/data -DDST=${DRAVELT_TREE}
          -P ${CMAKE_SOURCE_DIR}/cmake/CopyData.cmake
  COMMENT "Copying data files into the runnable tree")
