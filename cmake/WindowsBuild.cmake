# Drives the MinGW-w64 builds of the Windows programs from the host build, once
# per architecture:
#   i686    build/<x>/win/bin    the product: 32-bit Windows programs;
#   x86_64  build/<x>/win64/bin  the same programs for 64-bit Windows, so that the
#                                Wine tier also runs where the kernel runs no
#                                32-bit Linux code (wine64, 64-bit prefix).
# Both are built by default, so neither can rot; ZEL_WIN_ARCHES narrows the list
# (the main command builds only the one it runs).
include(ExternalProject)

option(ZEL_WITH_WINDOWS "Also build the Windows programs with MinGW-w64" ON)
set(ZEL_WIN_ARCHES "i686;x86_64" CACHE STRING "Windows architectures to build: i686 (the product), x86_64")

set(ZEL_WIN_BUILD_DIR_i686 ${CMAKE_BINARY_DIR}/win)
set(ZEL_WIN_BUILD_DIR_x86_64 ${CMAKE_BINARY_DIR}/win64)
set(ZEL_WIN_TARGET_i686 windows)
set(ZEL_WIN_TARGET_x86_64 windows64)

set(ZEL_WIN_BUILT_ARCHES)
set(ZEL_WINE_TEST_ENVIRONMENT)
foreach(arch IN LISTS ZEL_WIN_ARCHES)
  if(NOT DEFINED ZEL_WIN_TARGET_${arch})
    message(FATAL_ERROR "ZEL_WIN_ARCHES: unknown architecture '${arch}' (i686 or x86_64)")
  endif()
  find_program(ZEL_MINGW_CXX_${arch} ${arch}-w64-mingw32-g++-posix)
  if(NOT ZEL_WITH_WINDOWS OR NOT ZEL_MINGW_CXX_${arch})
    message(STATUS "MinGW-w64 ${arch} not found: its Windows programs are not built")
    continue()
  endif()
  set(build_dir ${ZEL_WIN_BUILD_DIR_${arch}})
  ExternalProject_Add(${ZEL_WIN_TARGET_${arch}}
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${build_dir}
    CMAKE_ARGS
      -DCMAKE_TOOLCHAIN_FILE=${CMAKE_SOURCE_DIR}/cmake/mingw-${arch}.cmake
      -DCMAKE_BUILD_TYPE=Release
      -DZEL_BUILD_TESTS=${ZEL_BUILD_TESTS}
    CMAKE_GENERATOR ${CMAKE_GENERATOR}
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    USES_TERMINAL_BUILD ON)
  set(ZEL_WIN_BIN_DIR_${arch} ${build_dir}/bin)
  list(APPEND ZEL_WIN_BUILT_ARCHES ${arch})
  # The Wine scripts pick the folder of the architecture the machine can run.
  list(APPEND ZEL_WINE_TEST_ENVIRONMENT "ZEL_WIN_BIN_DIR_${arch}=${build_dir}/bin")
endforeach()

if(ZEL_WIN_BUILT_ARCHES)
  set(ZEL_HAVE_WINDOWS_BUILD ON)
  # The product's folder, for what needs one folder at configure time (the
  # host test of the rendered skins); the first architecture built otherwise.
  if("i686" IN_LIST ZEL_WIN_BUILT_ARCHES)
    set(ZEL_WIN_BIN_DIR ${ZEL_WIN_BIN_DIR_i686})
  else()
    list(GET ZEL_WIN_BUILT_ARCHES 0 first_arch)
    set(ZEL_WIN_BIN_DIR ${ZEL_WIN_BIN_DIR_${first_arch}})
  endif()
  set(ZEL_WIN_BIN_DIRS)
  foreach(arch IN LISTS ZEL_WIN_BUILT_ARCHES)
    list(APPEND ZEL_WIN_BIN_DIRS ${ZEL_WIN_BIN_DIR_${arch}})
  endforeach()
else()
  message(STATUS "No MinGW-w64 compiler found: Windows programs and Wine tests skipped")
  set(ZEL_HAVE_WINDOWS_BUILD OFF)
  # The skin sets are still rendered where the i686 programs would go.
  set(ZEL_WIN_BIN_DIR ${ZEL_WIN_BUILD_DIR_i686}/bin)
  set(ZEL_WIN_BIN_DIRS ${ZEL_WIN_BIN_DIR})
endif()

# Wine tests are registered here, after all subdirectories, because they need
# the Windows builds' output folders.
if(ZEL_HAVE_WINDOWS_BUILD AND ZEL_BUILD_TESTS)
  add_subdirectory(tests/wine ${CMAKE_BINARY_DIR}/tests/wine-host)
endif()
