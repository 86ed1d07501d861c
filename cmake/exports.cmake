# Generates the export definitions of the plug-in from plugin/exports.txt:
#   Windows: a module-definition file (exported name = function);
#   ELF:     a linker script of aliases and a version script that exports only the listed names.
# Also writes a C++ header for the programs that load the plug-in: every exported name, and each
# decorated name as kDecorated<Name> (Name: the part between "?" and "@@").
function(stats_generate_exports list_file out_dir)
  file(STRINGS "${list_file}" lines REGEX "^[^#]")
  set(def "LIBRARY Stats.dll\nEXPORTS\n")
  set(aliases "")
  set(globals "")
  set(names "")
  set(decorated "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
    list(GET fields 0 name)
    list(GET fields 1 function)
    if(name STREQUAL function)
      string(APPEND def "  ${name}\n")
    else()
      string(APPEND def "  \"${name}\"=${function}\n")
      string(APPEND aliases "\"${name}\" = ${function};\n")
      string(REGEX REPLACE "^\\?([A-Za-z0-9_]+)@@.*$" "\\1" base "${name}")
      string(APPEND decorated "inline constexpr char kDecorated${base}[] = \"${name}\";\n")
    endif()
    string(APPEND globals "    \"${name}\";\n")
    string(APPEND names "    \"${name}\",\n")
  endforeach()
  file(WRITE "${out_dir}/Stats.def" "${def}")
  file(WRITE "${out_dir}/stats_aliases.ld" "${aliases}")
  file(WRITE "${out_dir}/stats_exports.map" "{\n  global:\n${globals}  local: *;\n};\n")
  file(WRITE "${out_dir}/stats_export_names.h"
       "// Generated from plugin/exports.txt.\n#pragma once\n\nnamespace stats_exports {\n"
       "inline constexpr const char* kExportNames[] = {\n${names}};\n${decorated}"
       "}  // namespace stats_exports\n")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${list_file}")
endfunction()
