# The hardening Debian builds its packages with: what `dpkg-buildflags` gives with
# hardening=+all on the release at hand (Debian 13 adds control-flow protection), or without
# dpkg the set Debian 12 gives: fortified libc calls, stack protector, read-only relocations
# bound at start-up, position-independent executable. Applied to everything built on Linux,
# so the tests run the code as it ships. The sanitizer and fuzzing presets turn it off:
# fortified calls bypass the sanitizers' own checks.
option(QUORBLE_HARDENING "Build with Debian's hardening flags (Linux)" ON)

# The flags of one dpkg-buildflags variable, less what is not hardening (debug information,
# optimisation, path mapping: the build type and the presets choose those).
function(quorble_dpkg_flags variable out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          ${QUORBLE_DPKG_BUILDFLAGS} --get ${variable}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  if(failed)
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-g|^-O|^-ffile-prefix-map=|^-Werror=implicit-function-")
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()

if(QUORBLE_HARDENING AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)

  set(hardening_compile -fstack-protector-strong -fstack-clash-protection -Wformat
                        -Werror=format-security)
  set(hardening_fortify -D_FORTIFY_SOURCE=2)
  set(hardening_link -Wl,-z,relro -Wl,-z,now)
  find_program(QUORBLE_DPKG_BUILDFLAGS dpkg-buildflags)
  mark_as_advanced(QUORBLE_DPKG_BUILDFLAGS)
  if(QUORBLE_DPKG_BUILDFLAGS)
    quorble_dpkg_flags(CXXFLAGS hardening_dpkg_compile)
    quorble_dpkg_flags(CPPFLAGS hardening_dpkg_preprocess)
    quorble_dpkg_flags(LDFLAGS hardening_dpkg_link)
    list(APPEND hardening_compile ${hardening_dpkg_compile})
    list(APPEND hardening_link ${hardening_dpkg_link})
    list(FILTER hardening_dpkg_preprocess INCLUDE REGEX "^-D_FORTIFY_SOURCE=")
    if(hardening_dpkg_preprocess)
      set(hardening_fortify ${hardening_dpkg_preprocess})
    endif()
  endif()
  list(REMOVE_DUPLICATES hardening_compile)
  list(REMOVE_DUPLICATES hardening_link)
  list(JOIN hardening_compile " " hardening_shown)
  list(JOIN hardening_link " " hardening_shown_link)
  message(STATUS "Hardening: ${hardening_shown} ${hardening_fortify} ${hardening_shown_link}")

  add_compile_options(${hardening_compile})
  # Fortification needs the optimiser; without it glibc only warns that it is off.
  add_compile_options(
    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;${hardening_fortify}>")
  add_link_options(${hardening_link})
endif()
