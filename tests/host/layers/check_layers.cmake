# The features of panel/core are peers that meet only through the hub: they
# share one build target, so the compiler lets one include another's header,
# and this check does not. A feature file that includes another feature's
# header fails the test and is named with the include. The build's include
# folders refuse every other climb (layers.include_folders). Run with
# -DSOURCE_DIR=<repository root>.
cmake_minimum_required(VERSION 3.20)

# The features are the sources of zel_core.
file(STRINGS ${SOURCE_DIR}/panel/core/CMakeLists.txt listing)
string(REGEX MATCH "set\\(zel_core_features([^)]*)\\)" features "${listing}")
string(REGEX MATCHALL "[a-z_]+" features "${CMAKE_MATCH_1}")
if(NOT features)
  message(FATAL_ERROR "no feature list in panel/core/CMakeLists.txt")
endif()

set(faults "")
foreach(feature IN LISTS features)
  foreach(file panel/core/${feature}.h panel/core/${feature}.cpp)
    if(NOT EXISTS ${SOURCE_DIR}/${file})
      continue()
    endif()
    file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^#include \"panel/core/")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^#include \"panel/core/([^\"./]+)\\.h\".*" "\\1" included "${line}")
      if(NOT included STREQUAL feature AND included IN_LIST features)
        string(APPEND faults "\n  ${file}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "features that include another feature's header:${faults}")
endif()
message(STATUS "no feature includes another's header")
