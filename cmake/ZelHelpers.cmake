# Helpers shared by both builds.

# zel_windows_test_program(<name> SOURCES ...  LIBS ...)
# A console program built only in the Windows build, linked with GoogleTest
# (built from Debian's sources with MinGW), written to the common bin folder.
function(zel_windows_test_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT ZEL_WINDOWS_BUILD)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
endfunction()

# zel_wine_test(<name> <program.exe> [ARGS ...])
# Registered in the host build: runs a Windows program of the Windows build
# under Wine (tools/wine-run.sh prepares a fresh prefix and Xvfb if the caller
# has not, and takes the program from the bin folder of the architecture the
# machine runs) and labels it `wine`.
function(zel_wine_test name program)
  cmake_parse_arguments(ARG "" "TIMEOUT" "ARGS" ${ARGN})
  set(timeout)
  if(ARG_TIMEOUT)
    set(timeout TIMEOUT ${ARG_TIMEOUT})
  endif()
  zel_wine_script_test(${name} ${CMAKE_SOURCE_DIR}/tools/wine-run.sh ARGS ${program} ${ARG_ARGS} ${timeout})
endfunction()

# zel_wine_script_test(<name> <script> [ARGS ...] [TIMEOUT s] [ENVIRONMENT ...])
# Registered in the host build: a shell scenario under Wine (it sources
# tools/wine-env.sh, which gives it ZEL_WIN_BIN_DIR), labelled `wine`.
function(zel_wine_script_test name script)
  cmake_parse_arguments(ARG "" "TIMEOUT" "ARGS;ENVIRONMENT" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  add_test(NAME ${name} COMMAND bash ${script} ${ARG_ARGS})
  set_tests_properties(${name} PROPERTIES LABELS wine TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "${ZEL_WINE_TEST_ENVIRONMENT};${ARG_ENVIRONMENT}")
endfunction()

# Adds every direct subfolder of the current source folder that has a
# CMakeLists.txt: test and benchmark areas register themselves this way.
macro(zel_add_area_folders)
  file(GLOB _zel_areas LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(_zel_area ${_zel_areas})
    if(IS_DIRECTORY ${_zel_area} AND EXISTS ${_zel_area}/CMakeLists.txt)
      add_subdirectory(${_zel_area})
    endif()
  endforeach()
endmacro()

# zel_layer(<target> <path>...)
# Gives <target> an include folder of its own in the build folder holding
# links to just the given files and folders of the source tree (paths from the
# repository root; globs allowed), at the same paths, so that includes stay
# written from the root ("panel/core/panel.h"). The folder is a PUBLIC include
# folder (INTERFACE for an interface library): a target sees its own files and
# those of the targets it links, and an include that climbs to a layer it
# does not link fails to compile. Globs are re-run when their matches change.
function(zel_layer target)
  set(tree ${CMAKE_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${tree})
  foreach(pattern IN LISTS ARGN)
    file(GLOB paths LIST_DIRECTORIES true CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
         ${CMAKE_SOURCE_DIR}/${pattern})
    if(NOT paths)
      message(FATAL_ERROR "zel_layer(${target}): nothing matches ${pattern}")
    endif()
    foreach(path IN LISTS paths)
      get_filename_component(folder ${tree}/${path} DIRECTORY)
      file(MAKE_DIRECTORY ${folder})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${path} ${tree}/${path} SYMBOLIC)
    endforeach()
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${tree})
  else()
    target_include_directories(${target} PUBLIC ${tree})
  endif()
endfunction()
