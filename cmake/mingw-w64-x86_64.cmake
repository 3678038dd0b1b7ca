# Cross-builds Windows x64 programs on Debian with MinGW-w64 (the POSIX-threads variant,
# which std::thread and friends need). Everything is linked statically, so a program
# runs with no DLL of the compiler's beside it; under Wine as on Windows.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_quorble_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_quorble_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_quorble_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${_quorble_mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${_quorble_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# A Qt built for Windows (scripts/build-windows-qt) is searched as part of the target system.
if(QUORBLE_WINDOWS_QT)
  list(APPEND CMAKE_FIND_ROOT_PATH ${QUORBLE_WINDOWS_QT})
endif()

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Tests and test discovery run the programs through Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run)
