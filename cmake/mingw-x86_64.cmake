# Cross build for 64-bit Windows, for the Wine tier on machines that run no
# 32-bit code (Debian's g++-mingw-w64-x86-64).
set(ZEL_MINGW_ARCH x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-toolchain.cmake)
