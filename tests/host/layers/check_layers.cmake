# The layers of the source tree, each with the folders its files may include
# from. A file whose #include climbs to a layer above its own fails the test
# and is named with the include. Run with -DSOURCE_DIR=<repository root>.
#
# Layer              may include
# common             common
# panel/platform     common, panel/platform
# panel/tuning       common, panel/platform, panel/tuning (not its features)
# hub (panel/core)   the above, the hub's own headers
# core features      the above, their own header (never another feature's)
# panel/skin         the hub, panel/skin
# tuning features    the hub, panel/skin, panel/tuning/features
cmake_minimum_required(VERSION 3.20)

set(hub_headers
  panel/core/commands.h panel/core/dispatcher.h panel/core/display_sequences.h panel/core/key_map.h
  panel/core/panel.h panel/core/panel_state.h panel/core/skin_keys.h panel/core/volume_sequences.h
  panel/core/roles/)
set(core_features life_cycle incoming_reports sources channel_navigation digit_keys panel_window volume
    adjust_modes window_commands)

set(faults "")

# Whether `include` starts with one of the prefixes in the list `allowed`.
function(allowed_include include allowed result)
  set(${result} FALSE PARENT_SCOPE)
  foreach(prefix IN LISTS allowed)
    string(LENGTH "${prefix}" length)
    string(SUBSTRING "${include}" 0 ${length} head)
    if(head STREQUAL prefix)
      set(${result} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

function(check_folder folder pattern allowed)
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/${pattern})
  foreach(file IN LISTS files)
    file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^#include \"")
    get_filename_component(stem ${file} NAME_WE)
    get_filename_component(dir ${file} DIRECTORY)
    set(own "${dir}/${stem}.h")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" include "${line}")
      if(include STREQUAL own)
        continue()
      endif()
      allowed_include("${include}" "${allowed}" ok)
      if(NOT ok)
        set(faults "${faults}\n  ${file}: ${include}" PARENT_SCOPE)
        set(faults "${faults}\n  ${file}: ${include}")
      endif()
    endforeach()
  endforeach()
endfunction()

set(below_hub common/ panel/platform/ panel/tuning/channel panel/tuning/country panel/tuning/plan
    panel/tuning/settings panel/tuning/tuner)
set(hub ${below_hub} ${hub_headers})

check_folder(common "*" "common/")
check_folder(panel/platform "*.h" "common/;panel/platform/")
check_folder(panel/platform/sim "*" "common/;panel/platform/")
check_folder(panel/platform/win32 "*" "common/;panel/platform/")
foreach(stem commands dispatcher display_sequences key_map panel volume_sequences)
  check_folder(panel/core "${stem}.*" "${hub}")
endforeach()
check_folder(panel/core/roles "*" "${hub}")
foreach(stem IN LISTS core_features)
  check_folder(panel/core "${stem}.*" "${hub}")
endforeach()
check_folder(panel/skin "*" "${hub};panel/skin/")
check_folder(panel/tuning/features "*" "${hub};panel/skin/;panel/tuning/features/")
file(GLOB tuning_files RELATIVE ${SOURCE_DIR}/panel/tuning ${SOURCE_DIR}/panel/tuning/*.h ${SOURCE_DIR}/panel/tuning/*.cpp)
foreach(file IN LISTS tuning_files)
  check_folder(panel/tuning "${file}" "${below_hub}")
endforeach()

if(faults)
  message(FATAL_ERROR "includes that climb a layer:${faults}")
endif()
message(STATUS "every include stays within its layer")
