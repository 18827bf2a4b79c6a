# Cross-building the command-line tools for 64-bit Windows with Debian's
# MinGW-w64 (posix threads). The project links its programs statically
# (TOOLS_STATIC), so each .exe runs without DLLs beside it; tests run them
# under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TOOLS_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TOOLS_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TOOLS_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TOOLS_MINGW_TRIPLE}-windres)

# Libraries and headers only from the MinGW tree (and from folders the build
# names itself, such as the cross-built GoogleTest and libpng); programs from
# the host.
# TOOLS_WINDOWS_DEPS (a cache value or the variable of that name in the
# environment) names the folder scripts/windows-deps.sh installed into.
if(NOT TOOLS_WINDOWS_DEPS AND DEFINED ENV{TOOLS_WINDOWS_DEPS})
  set(TOOLS_WINDOWS_DEPS $ENV{TOOLS_WINDOWS_DEPS})
endif()
set(CMAKE_FIND_ROOT_PATH /usr/${TOOLS_MINGW_TRIPLE} ${TOOLS_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test programs and gtest's test discovery run through wine.
find_program(TOOLS_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(TOOLS_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TOOLS_WINE})
endif()
