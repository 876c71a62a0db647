# Proves that the build itself refuses an include that climbs a layer: each
# case preprocesses a one-line file with the include folders a target compiles
# with (its own and those of the targets it links) and expects every header
# it reaches to be found, or the named header not to be.
#
# Run with -DCOMPILER=<c++> -DWORK_DIR=<scratch folder> and, for each target
# named below, -D<target>=<its include folders joined by |>.
cmake_minimum_required(VERSION 3.20)

# target | include | "builds" or "refused"
set(cases
  "zel_common|common/value_types.h|builds"
  "zel_common|common/ini/profile_store.h|refused"
  "zel_ini|common/ini/ini_document.h|builds"
  "zel_ini|panel/platform/platform.h|refused"
  "zel_platform|panel/platform/platform.h|builds"
  "zel_platform|panel/platform/sim/desktop.h|refused"
  "zel_platform|panel/tuning/settings_keys.h|refused"
  "zel_tuning|panel/tuning/settings_keys.h|builds"
  "zel_tuning|panel/tuning/features/about_box.h|refused"
  "zel_tuning|panel/core/commands.h|refused"
  "zel_hub|panel/core/panel.h|builds"
  "zel_hub|panel/core/roles/display.h|builds"
  "zel_hub|panel/core/sources.h|refused"
  "zel_hub|panel/skin/skin_display.h|refused"
  "zel_core|panel/core/sources.h|builds"
  "zel_core|panel/skin/skin_display.h|refused"
  "zel_core|panel/app/zel_program.h|refused"
  "zel_skin|panel/skin/skin_display.h|builds"
  "zel_skin|panel/core/life_cycle.h|refused"
  "zel_tuning_features|panel/tuning/features/about_box.h|builds"
  "zel_tuning_features|panel/core/sources.h|refused"
  "zel_app|panel/app/zel_program.h|builds"
  "zel_app|panel/platform/sim/desktop.h|refused"
  "setup_platform|setup/platform/registry.h|builds"
  "setup_platform|setup/install/install_tables.h|refused"
  "setup_platform|panel/tuning/settings_keys.h|refused"
  "setup_install|setup/install/install_tables.h|builds"
  "setup_install|setup/resources/setup_resource_ids.h|builds"
  "setup_install|setup/uninstall/uninstall_tables.h|refused"
  "setup_install|setup/platform/sim/sim_registry.h|refused"
  "setup_uninstall|setup/uninstall/uninstall_tables.h|builds"
  "setup_uninstall|common/window_names.h|builds"
  "setup_uninstall|panel/core/commands.h|refused"
  "setup_uninstall|setup/app/main_frame.h|refused")

file(MAKE_DIRECTORY ${WORK_DIR})
set(faults "")
set(index 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 target)
  list(GET fields 1 include)
  list(GET fields 2 expected)
  if(NOT DEFINED ${target})
    message(FATAL_ERROR "no include folders given for ${target}")
  endif()
  string(REPLACE "|" ";" folders "${${target}}")
  set(flags "")
  foreach(folder IN LISTS folders)
    list(APPEND flags "-I${folder}")
  endforeach()
  math(EXPR index "${index} + 1")
  set(source ${WORK_DIR}/case${index}.cpp)
  file(WRITE ${source} "#include \"${include}\"\n")
  execute_process(COMMAND ${COMPILER} -std=c++20 -E -o ${source}.i ${flags} ${source}
                  RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
  string(FIND "${errors}" "${include}: No such file" missing)
  if(expected STREQUAL "builds" AND NOT result EQUAL 0)
    string(APPEND faults "\n  ${target} cannot include ${include}:\n${errors}")
  elseif(expected STREQUAL "refused" AND (result EQUAL 0 OR missing EQUAL -1))
    string(APPEND faults "\n  ${target} can include ${include}:\n${errors}")
  endif()
endforeach()

if(faults)
  message(FATAL_ERROR "include folders that do not keep the layers:${faults}")
endif()
list(LENGTH cases count)
message(STATUS "${count} cases: each target sees its own layer and those it links, no other")
