// The entry point of quorble.exe: before anything else runs (the C run-time, Qt's static
// initialisers, main), DLLs loaded at run time, the delay-loaded system DLLs among them
// (cmake/delayload.cmake), are looked for in the system folder only, never in the
// program's folder or the current one.
#include <windows.h>

extern "C" int WinMainCRTStartup();

extern "C" int quorbleStartup() {
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    return WinMainCRTStartup();
}
