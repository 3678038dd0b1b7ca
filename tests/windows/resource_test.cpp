// A Windows program that carries the game's resources, as quorble.exe does: it finds them
// in itself the way the system finds them, checks them, and has the system build the icon
// from them at the sizes a desktop asks for; it reads its version as Explorer's Properties
// do (GetFileVersionInfo, VerQueryValue).
//   resource_test            checks itself
//   resource_test PROGRAM    checks only PROGRAM's version (the built quorble.exe)

#include "resourcecheck.h"

#include <windows.h>

#include <cstdio>
#include <cwctype>
#include <string>

#define QUORBLE_WIDEN(x) L##x
#define QUORBLE_WIDE(x) QUORBLE_WIDEN(x)

namespace {

std::optional<std::string_view> resource(const wchar_t* name, const wchar_t* type) {
    HRSRC found = FindResourceW(nullptr, name, type);
    if (!found)
        return std::nullopt;
    HGLOBAL loaded = LoadResource(nullptr, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes)
        return std::nullopt;
    return std::string_view(static_cast<const char*>(bytes), SizeofResource(nullptr, found));
}

// The version resource of `path` as the system reads it, checked; prints what it reads.
void checkVersionOf(const std::wstring& path, std::vector<std::string>& faults) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    std::string block(size, '\0');
    if (size == 0 || !GetFileVersionInfoW(path.c_str(), 0, size, block.data())) {
        faults.push_back("GetFileVersionInfo finds no version resource");
        return;
    }
    std::vector<std::string> readBack;
    for (const std::string& f : checkVersionInfo(block, QUORBLE_VERSION, readBack))
        faults.push_back(f);
    for (const std::string& line : readBack)
        std::printf("version resource: %s\n", line.c_str());
    // The system's own look-up of one string, as Explorer does it.
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), L"\\StringFileInfo\\040904B0\\ProductVersion", &value,
                        &length) ||
        length == 0 ||
        std::wstring(static_cast<const wchar_t*>(value)) != QUORBLE_WIDE(QUORBLE_VERSION))
        faults.push_back("VerQueryValue does not give ProductVersion " QUORBLE_VERSION);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> faults;
    if (argc == 2) {
        const std::string narrow = argv[1];
        checkVersionOf(std::wstring(narrow.begin(), narrow.end()), faults);
        for (const std::string& f : faults)
            std::printf("FAULT: %s\n", f.c_str());
        if (!faults.empty())
            return 1;
        std::printf("%s carries version %s in the resource Explorer reads\n", argv[1],
                    QUORBLE_VERSION);
        return 0;
    }
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    checkVersionOf(self, faults);
    const std::optional<std::string_view> group = resource(L"MAINICON", RT_GROUP_ICON);
    if (!group) {
        faults.push_back("FindResource finds no icon group MAINICON");
    } else {
        for (const std::string& f :
             checkIconGroup(*group, [](int id) { return resource(MAKEINTRESOURCEW(id), RT_ICON); }))
            faults.push_back(f);
        // What the system makes of the group: the image it picks for a size, as an icon.
        for (int size : {256, 16}) {
            auto* directory = reinterpret_cast<BYTE*>(const_cast<char*>(group->data()));
            const int id = LookupIconIdFromDirectoryEx(directory, TRUE, size, size, 0);
            const std::optional<std::string_view> image =
                id ? resource(MAKEINTRESOURCEW(id), RT_ICON) : std::nullopt;
            HICON made =
                image ? CreateIconFromResourceEx(
                            reinterpret_cast<BYTE*>(const_cast<char*>(image->data())),
                            static_cast<DWORD>(image->size()), TRUE, 0x00030000, size, size, 0)
                      : nullptr;
            if (!made)
                faults.push_back("the system cannot make the " + std::to_string(size) +
                                 "-pixel icon from MAINICON");
            else
                DestroyIcon(made);
        }
        HANDLE small = LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, 16, 16, 0);
        if (!small)
            faults.push_back("LoadImage cannot load MAINICON");
        else
            DestroyIcon(static_cast<HICON>(small));
    }

    const std::optional<std::string_view> manifest =
        resource(MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    if (!manifest)
        faults.push_back("FindResource finds no manifest (resource 1 of type RT_MANIFEST)");
    else
        for (const std::string& f : checkManifest(*manifest))
            faults.push_back(f);
    // The manifest in force: the system read it when the program started and so hands it
    // version 6 of the common controls, from the side-by-side store, not the system folder.
    // (Whether it honours "not DPI-aware" cannot be seen under Wine, which runs every
    // program as DPI-aware.)
    if (HMODULE controls = LoadLibraryW(L"comctl32.dll")) {
        wchar_t path[MAX_PATH] = {};
        GetModuleFileNameW(controls, path, MAX_PATH);
        std::wstring loaded = path;
        for (wchar_t& c : loaded)
            c = static_cast<wchar_t>(towlower(c));
        if (loaded.find(L"microsoft.windows.common-controls_6595b64144ccf1df_6.") ==
            std::wstring::npos)
            faults.push_back("the system gives the program older common controls than 6");
    } else {
        faults.push_back("the common controls cannot be loaded");
    }

    for (const std::string& f : faults)
        std::printf("FAULT: %s\n", f.c_str());
    if (!faults.empty())
        return 1;
    std::printf("the executable carries MAINICON, its manifest and its version, and the system "
                "makes the icon from them\n");
    return 0;
}
