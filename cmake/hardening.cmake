# The hardening Debian builds its packages with (what `dpkg-buildflags` gives with
# hardening=+all): fortified libc calls, stack protector, read-only relocations bound at
# start-up, position-independent executable. Applied to everything built on Linux, so the
# tests run the code as it ships. The sanitizer and fuzzing presets turn it off: fortified
# calls bypass the sanitizers' own checks.
option(QUORBLE_HARDENING "Build with Debian's hardening flags (Linux)" ON)

if(QUORBLE_HARDENING AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fstack-protector-strong -fstack-clash-protection -Wformat
                      -Werror=format-security)
  # Fortification needs the optimiser; without it glibc only warns that it is off.
  add_compile_options(
    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
