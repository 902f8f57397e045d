# The toolchain of the Windows program (tools/build-windows.sh): Debian's mingw-w64 for x86_64 with the
# posix thread model, whose C++ library has std::thread and std::mutex. The build's own generators are
# built for Windows too and run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
# The folder of what the build script made or gathered for it: libpng compiled for Windows, and the
# headers of the header-only libraries, laid out as a system root of its own.
if(PELK_THIRD_PARTY)
    list(APPEND CMAKE_FIND_ROOT_PATH ${PELK_THIRD_PARTY})
endif()
