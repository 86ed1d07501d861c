# One static library per layer. A layer names in USES exactly the layers below it that its
# files may include; scripts/check_layers.sh holds the includes to the same table.
function(stats_layer name)
  cmake_parse_arguments(LAYER "" "" "SOURCES;USES" ${ARGN})
  add_library(${name} STATIC ${LAYER_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${LAYER_USES})
endfunction()
