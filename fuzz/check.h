#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

// Stops the run when an invariant does not hold; the fuzzer keeps the input that did it.
inline void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// A new folder for a target's scratch files in the folder TMPDIR names (else /tmp).
inline std::string scratchFolder(const char* target) {
    const char* tmp = std::getenv("TMPDIR");
    std::string dir =
        std::string(tmp && *tmp ? tmp : "/tmp") + "/quorble-fuzz-" + target + "-XXXXXX";
    check(mkdtemp(dir.data()) != nullptr, "scratch folder made");
    return dir;
}
