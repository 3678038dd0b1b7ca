#pragma once

// What some tests need of the operating system and a system may lack, with the reason it
// cannot give it: the one list of what the suites (GoogleTest and Qt Test alike) cannot
// check on a system, and why.

enum class SystemFeature {
    SymbolicLinks,     // a word file that is a link: dangling, or a loop
    FileLimit,         // a limit of open files that a test can lower and fill
    SpecialFiles,      // a FIFO or a device named like a word file
    BoundedChild,      // a copy of the test process, held to a time and memory bound
    GrowingOnceOpened, // a file that grows from the moment someone reads it
    SocketFiles,       // a socket named like a word file
    LockedFolders,     // a folder the player may not search
};

// Why this system cannot give a test `feature`; nullptr where it can.
inline const char* whyUnsupported(SystemFeature feature) {
#ifdef _WIN32
    switch (feature) {
    case SystemFeature::SymbolicLinks:
        return "Windows makes symbolic links only for administrators or in developer mode, "
               "and Wine not at all: a player's word folder holds none";
    case SystemFeature::FileLimit:
        return "Windows has no limit of open files that a program can lower: a process may "
               "hold millions of file handles, and word files are read through those";
    case SystemFeature::SpecialFiles:
        return "Windows keeps named pipes and devices out of folders (only \\\\.\\pipe\\ "
               "and \\\\.\\ name them): no word file can be one";
    case SystemFeature::BoundedChild:
        return "Windows cannot fork: these rows play in a copy of the test process, held to "
               "a time limit and measured through /proc, which Windows lacks too";
    case SystemFeature::GrowingOnceOpened:
        return "Windows cannot tell a program that another one opened a file (Linux's "
               "inotify can), so no writer can start the moment the reader opens";
    case SystemFeature::SocketFiles:
        return "a socket file is made through the POSIX socket calls, which the Windows "
               "build of the suite does not have";
    case SystemFeature::LockedFolders:
        return "a Windows process cannot switch to another user as the POSIX suite switches "
               "to \"nobody\", and under Wine, run as root, no folder's rights keep it out";
    }
#endif
    (void)feature;
    return nullptr;
}
