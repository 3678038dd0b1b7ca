// A DLL planted beside a program, under the name of a system DLL, by the DLL-planting
// test: if it is ever loaded, it writes its own path to the file QUORBLE_PLANTED_LOG names
// and ends the process at once with status 77, before anything of it could be called.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID) {
    if (reason != DLL_PROCESS_ATTACH)
        return TRUE;
    wchar_t path[MAX_PATH] = {}, log[MAX_PATH] = {};
    GetModuleFileNameW(self, path, MAX_PATH);
    if (GetEnvironmentVariableW(L"QUORBLE_PLANTED_LOG", log, MAX_PATH)) {
        HANDLE file = CreateFileW(log, FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            char line[MAX_PATH * 3 + 2] = {};
            const int size =
                WideCharToMultiByte(CP_UTF8, 0, path, -1, line, MAX_PATH * 3, nullptr, nullptr);
            if (size > 0) {
                line[size - 1] = '\n';
                DWORD written = 0;
                WriteFile(file, line, static_cast<DWORD>(size), &written, nullptr);
            }
            CloseHandle(file);
        }
    }
    TerminateProcess(GetCurrentProcess(), 77);
    return FALSE;
}
