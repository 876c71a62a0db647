# Cross build for 32-bit Windows, the product (Debian's g++-mingw-w64-i686).
set(ZEL_MINGW_ARCH i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-toolchain.cmake)
