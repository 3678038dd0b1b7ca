# Keeps quorble.exe from loading a DLL planted in its own folder or the current one.
#
# Windows looks for a statically imported DLL in the program's folder first, unless the DLL
# is one of its KnownDLLs. The system DLLs below are not: quorble.exe imports them
# delay-loaded instead, each at its first call, by LoadLibrary, after the program's entry
# point (windows/dllsearch.cpp) has limited that search to the system folder with
# SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32). The KnownDLLs it still imports
# directly always come from the system folder.
#
# How: for each, a delay-import library of the same name (made by dlltool from the
# functions MinGW-w64's import library has) in a folder searched before the system's, so
# that Qt's own "-lversion" and the others link against it.
#
# Included once Qt is found: which DLLs Qt calls depends on its version.
set(QUORBLE_DELAY_LOADED authz d3d11 d3d9 dwmapi dxgi netapi32 userenv uxtheme version winmm
                         wtsapi32)
# Qt 6.8's Gui also calls Direct3D 12 (its GPU renderer) and DirectWrite (its font database).
if(Qt6_VERSION VERSION_GREATER_EQUAL 6.8)
  list(APPEND QUORBLE_DELAY_LOADED d3d12 dwrite)
endif()
# For tests/windows/dll_planting.sh, which plants each of them.
string(REPLACE ";" "\n" _quorble_delay_loaded "${QUORBLE_DELAY_LOADED}")
file(WRITE ${CMAKE_BINARY_DIR}/delay-loaded.txt "${_quorble_delay_loaded}\n")

function(quorble_delay_load target)
  find_program(QUORBLE_DLLTOOL NAMES ${CMAKE_CXX_COMPILER_TARGET}-dlltool x86_64-w64-mingw32-dlltool
               REQUIRED)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/delayload)
  file(MAKE_DIRECTORY ${dir})
  foreach(dll ${QUORBLE_DELAY_LOADED})
    find_library(QUORBLE_IMPORT_LIB_${dll} NAMES lib${dll}.a REQUIRED NO_CACHE)
    set(lib ${QUORBLE_IMPORT_LIB_${dll}})
    execute_process(COMMAND ${CMAKE_NM} -g --defined-only ${lib} OUTPUT_VARIABLE symbols
                    COMMAND_ERROR_IS_FATAL ANY)
    # A function has its code stub (T) and its import address (I __imp_); data, which cannot
    # be delay-loaded, only the latter.
    string(REGEX MATCHALL "[0-9a-f]+ T [^\n]+" stubs "${symbols}")
    set(def "LIBRARY ${dll}.dll\nEXPORTS\n")
    foreach(stub ${stubs})
      string(REGEX REPLACE "^[0-9a-f]+ T " "" name "${stub}")
      if(symbols MATCHES " I __imp_${name}\n")
        string(APPEND def "  ${name}\n")
      endif()
    endforeach()
    file(WRITE ${dir}/${dll}.def "${def}")
    # Relative names: dlltool names the library's members and symbols after the path it is
    # given, and the linker orders import data by those names; any folder gives one program.
    execute_process(COMMAND ${QUORBLE_DLLTOOL} --input-def ${dll}.def --dllname ${dll}.dll
                            --output-delaylib lib${dll}.a
                    WORKING_DIRECTORY ${dir} COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  # Named relative to the build folder, where the linker runs: the linker orders import data
  # by the names of the archives it came from, so an absolute name would put them before
  # or after the system's (/usr/...) depending on where the checkout is.
  file(RELATIVE_PATH relative ${CMAKE_BINARY_DIR} ${dir})
  target_link_options(${target} BEFORE PRIVATE -L${relative})
  # The delay-load helper, wanted from the start so that it links wherever it stands.
  target_link_options(${target} PRIVATE LINKER:--undefined=__delayLoadHelper2)
  target_link_libraries(${target} PRIVATE delayimp)
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/windows/dllsearch.cpp)
  target_link_options(${target} PRIVATE LINKER:--entry=quorbleStartup)
  # The helper writes each address into .idata, which GNU ld 2.44 makes read-only
  # (writable-idata.py): made writable once linked, and again once installed, after strip.
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(writable ${PROJECT_SOURCE_DIR}/cmake/writable-idata.py)
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND ${Python3_EXECUTABLE} ${writable} $<TARGET_FILE:${target}> VERBATIM)
  install(CODE "execute_process(COMMAND \"${Python3_EXECUTABLE}\" \"${writable}\"
                \"\${CMAKE_INSTALL_PREFIX}/${QUORBLE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${target}>\"
                COMMAND_ERROR_IS_FATAL ANY)")
endfunction()
