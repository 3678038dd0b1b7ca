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
                api-ms-win-core-winrt-l1-1-0.dll api-ms-win-core-winrt-string-l1-1-0.dll)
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
  endforeach()
endforeach()
