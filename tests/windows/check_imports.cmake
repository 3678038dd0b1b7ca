cmake_policy(VERSION 3.25)
# Fails when a program imports a DLL that Windows does not bring itself: a statically
# linked program runs from any folder with nothing beside it.
# Every one of them comes with Windows 10 (the api-ms-win-* sets are Windows' own names).
set(system_dlls kernel32.dll msvcrt.dll user32.dll gdi32.dll advapi32.dll shell32.dll
                ole32.dll comctl32.dll ws2_32.dll
                # a Qt program's: the Windows platform plugin and Qt Core
                authz.dll comdlg32.dll d3d9.dll d3d11.dll dwmapi.dll dxgi.dll imm32.dll
                netapi32.dll oleaut32.dll shcore.dll shlwapi.dll userenv.dll uxtheme.dll
                version.dll winmm.dll wtsapi32.dll api-ms-win-core-synch-l1-2-0.dll
                api-ms-win-core-winrt-l1-1-0.dll api-ms-win-core-winrt-string-l1-1-0.dll
                # Qt 6.8's: Direct3D 12 (part of Windows since Windows 10), DirectWrite (since
                # Windows 7) and the device set-up functions (a KnownDLL)
                d3d12.dll dwrite.dll setupapi.dll)
# With KNOWN_DLLS_ONLY, a program may import directly only Windows' KnownDLLs and API sets,
# which never come from the program's folder; every DLL of DELAY_LOADED must be named in it
# (its delay-import descriptors: GNU ld leaves the header's delay-import directory empty, so
# objdump does not list them).
set(known_dlls advapi32.dll comdlg32.dll gdi32.dll imm32.dll kernel32.dll msvcrt.dll ole32.dll
               oleaut32.dll setupapi.dll shcore.dll shell32.dll shlwapi.dll user32.dll ws2_32.dll)
foreach(program ${PROGRAMS})
  execute_process(COMMAND ${OBJDUMP} -p ${program} OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} cannot read ${program}")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
  if(NOT imports)
    message(FATAL_ERROR "${program}: no imports found; is it a Windows program?")
  endif()
  foreach(line ${imports})
    string(REPLACE "DLL Name: " "" dll "${line}")
    string(STRIP "${dll}" dll)
    string(TOLOWER "${dll}" dll)
    if(NOT dll IN_LIST system_dlls)
      message(FATAL_ERROR "${program} needs ${dll} beside it: not linked statically")
    endif()
    if(KNOWN_DLLS_ONLY AND NOT dll IN_LIST known_dlls AND NOT dll MATCHES "^api-ms-win-")
      message(FATAL_ERROR "${program} imports ${dll} directly, which is no KnownDLL: Windows "
                          "would look for it in the program's folder first")
    endif()
  endforeach()
  if(DELAY_LOADED)
    execute_process(COMMAND ${OBJDUMP} -h ${program} OUTPUT_VARIABLE sections)
    if(sections MATCHES "\\.idata [^\n]*\n[^\n]*READONLY")
      message(FATAL_ERROR "${program}: its .idata, where the delay-load helper writes the "
                          "functions' addresses, is read-only: the first delay-loaded call faults")
    endif()
  endif()
  foreach(dll ${DELAY_LOADED})
    file(STRINGS ${program} named REGEX "^${dll}\\.dll$")
    if(NOT named)
      message(FATAL_ERROR "${program} does not delay-load ${dll}.dll")
    endif()
  endforeach()
  if(KNOWN_DLLS_ONLY)
    message(STATUS "${program}: imports directly only KnownDLLs and API sets; delay-loads "
                   "${DELAY_LOADED}")
  endif()
endforeach()
