# One static library per layer. A layer names in USES the layers below it that its files may
# include and whose symbols it may need; the table of every layer's uses is written to
# <build>/layers.txt, from which scripts/check_layers.sh holds the includes and the libraries'
# undefined symbols to it (target layer_check, part of every build).
set_property(GLOBAL PROPERTY STATS_LAYER_TABLE "")

# Adds a line "<folder> <target> <uses...>" to the table.
function(stats_layer_record name folder)
  string(REPLACE "stats_" "" uses "${ARGN}")
  string(REPLACE ";" " " uses "${uses}")
  set_property(GLOBAL APPEND PROPERTY STATS_LAYER_TABLE "${folder} ${name} ${uses}")
endfunction()

function(stats_layer name)
  cmake_parse_arguments(LAYER "" "" "SOURCES;USES" ${ARGN})
  add_library(${name} STATIC ${LAYER_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${LAYER_USES})
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  stats_layer_record(${name} ${folder} ${LAYER_USES})
endfunction()

# Writes the table and adds the check over the built layer libraries (the plug-in's top layer
# is an object library; its objects are checked as one more layer).
function(stats_layer_check)
  get_property(table GLOBAL PROPERTY STATS_LAYER_TABLE)
  string(REPLACE ";" "\n" table "${table}")
  file(WRITE ${CMAKE_BINARY_DIR}/layers.txt "${table}\n")
  set(libraries)
  set(arguments)
  get_property(lines GLOBAL PROPERTY STATS_LAYER_TABLE)
  foreach(line ${lines})
    string(REPLACE " " ";" fields "${line}")
    list(GET fields 1 target)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "OBJECT_LIBRARY")
      list(APPEND arguments "${target}=$<JOIN:$<TARGET_OBJECTS:${target}>,:>")
    else()
      list(APPEND arguments "${target}=$<TARGET_FILE:${target}>")
    endif()
    list(APPEND libraries ${target})
  endforeach()
  add_custom_target(layer_check ALL
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/check_layers.sh --table ${CMAKE_BINARY_DIR}/layers.txt
            --nm ${CMAKE_NM} ${arguments}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Checking the layers"
    VERBATIM)
  add_dependencies(layer_check ${libraries})
endfunction()
