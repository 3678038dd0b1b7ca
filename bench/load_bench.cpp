// What Start loads, timed: the twelve shipped word lists, as Start loads them, against the
// floor of reading the same files' bytes into memory in the same process; and, as a guard
// only, generated 10 MB and 100 MB files whose lines the filter rejects: the load must stay
// linear in the file and under half a second for 100 MB, and its peak memory must not grow
// with the file.
//
//   load_bench             run everything (generated files go to a temporary folder)
//   load_bench --load F MIN MAX
//                          load F once with the filter MIN/MAX and print the word count
//                          (the child the memory measurement runs)
//   load_bench --shipped   the shipped lists only (to profile them with)
//   load_bench --generate F K
//                          write the 100 MB file of kind K (0 long lines, 1 short lines)
//                          to F, to profile the load with

#include "quorbleform.h"
#include "wordfile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;
using quorble::LengthFilter;

namespace {

constexpr int Repetitions = 9;
constexpr double ShippedTarget = 1.5; // load / floor
constexpr double BigTargetMs = 500;   // the 100 MB file

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Letters a word list is made of: ASCII letters and a few two-byte ones (ä ö ü é ß).
std::string randomWord(std::mt19937& rng, int letters) {
    static const char* const accented[] = {"\xC3\xA4", "\xC3\xB6", "\xC3\xBC", "\xC3\xA9",
                                           "\xC3\x9F"};
    std::uniform_int_distribution<int> ascii('a', 'z');
    std::uniform_int_distribution<int> pick(0, 39);
    std::string word;
    for (int i = 0; i < letters; ++i) {
        int k = pick(rng);
        if (k < 5)
            word += accented[k];
        else if (k == 5 && i > 0 && i + 1 < letters)
            word += '-'; // compounds: a hyphen is no letter, so add one more
        else
            word += static_cast<char>(i == 0 && k < 12 ? ascii(rng) - 32 : ascii(rng));
        if (word.back() == '-')
            ++letters;
    }
    return word;
}

struct Kind {
    const char* name;
    int minLetters, maxLetters; // letters per line
    LengthFilter filter;        // rejects every such line
};

// A file of `bytes` bytes (rounded up to the line) with mostly LF, some CR LF line ends.
// Returns the number of LF bytes, which is what `wc -l` must report.
long long generate(const fs::path& path, const Kind& kind, long long bytes) {
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> length(kind.minLetters, kind.maxLetters);
    std::uniform_int_distribution<int> end(0, 9);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        throw std::runtime_error("cannot write " + path.string());
    std::string chunk;
    long long written = 0, lines = 0;
    while (written < bytes) {
        chunk.clear();
        while (chunk.size() < (1u << 20)) {
            chunk += randomWord(rng, length(rng));
            chunk += end(rng) < 8 ? "\n" : "\r\n";
            ++lines;
        }
        std::fwrite(chunk.data(), 1, chunk.size(), f);
        written += static_cast<long long>(chunk.size());
    }
    std::fclose(f);
    return lines;
}

// The game's load of one word file: what pressing Start does for one word class.
std::uint16_t load(const fs::path& path, LengthFilter filter) {
    quorble::WordTable table;
    std::uint16_t count = 0;
    quorble::ByteFile file = quorble::openWordFile(path.string(), {});
    quorble::ReadWordFile(file, table, count, filter);
    return count;
}

struct Child {
    std::string output;
    double ms = 0;
    long maxRssKiB = 0;
};

// Runs a program to its end, its output collected through a pipe.
Child run(const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    Child child;
    auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + args[0]);
    close(out[1]);
    char text[256];
    ssize_t n = 0;
    while ((n = read(out[0], text, sizeof text)) > 0)
        child.output.append(text, static_cast<std::size_t>(n));
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    child.ms = msSince(start);
    close(out[0]);
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(args[0] + " failed");
    child.maxRssKiB = usage.ru_maxrss;
    return child;
}

std::string self() {
    return fs::read_symlink("/proc/self/exe").string();
}

long peakKiB(const fs::path& path, LengthFilter filter) {
    Child child = run({self(), "--load", path.string(), std::to_string(filter.MinLength),
                       std::to_string(filter.MaxLength)});
    if (std::atoi(child.output.c_str()) != 0)
        throw std::runtime_error("the filter took words from " + path.string());
    return child.maxRssKiB;
}

fs::path makeTempFolder() {
    std::string pattern = (fs::temp_directory_path() / "quorble-load-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

// ---------------------------------------------------------------- the shipped lists

// The floor: each file of the selection opened, its bytes read into memory, closed.
std::size_t readBytes(const std::vector<std::string>& files) {
    std::size_t total = 0;
    for (const std::string& name : files) {
        int fd = ::open(name.c_str(), O_RDONLY);
        struct stat info = {};
        if (fd < 0 || ::fstat(fd, &info) != 0)
            throw std::runtime_error("cannot read " + name);
        std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
        for (std::size_t got = 0; got < bytes.size();) {
            ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n <= 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        ::close(fd);
        total += bytes.size();
    }
    return total;
}

// The median time of one call of `f`, in microseconds, over batches of calls.
template <typename F> double perCallUs(F&& f) {
    constexpr int Batches = 15, Calls = 200;
    std::vector<double> us;
    for (int b = 0; b < Batches; ++b) {
        auto start = Clock::now();
        for (int c = 0; c < Calls; ++c)
            f();
        us.push_back(msSince(start) * 1000 / Calls);
    }
    return median(us);
}

// Every selection of one language's lists in every accent mode, loaded as Start loads
// them (the table, then the count of words the mode accepts), against the floor.
bool shippedLists(const fs::path& words) {
    fs::current_path(words);
    std::printf("Shipped lists (%s), as Start loads them, against reading their bytes:\n",
                words.c_str());
    std::printf("  %-4s %-5s %-9s %6s %10s %10s %7s\n", "lang", "class", "mode", "words", "load us",
                "floor us", "ratio");
    const char* const modes[] = {"Enable", "Disable", "Transform"};
    double loadSum = 0, floorSum = 0, worst = 0;
    for (char language : {'E', 'F', 'G', 'L'}) {
        for (const std::string classes : {"n", "v", "a", "nva"}) {
            std::vector<std::string> files;
            for (char c : classes)
                files.push_back(quorble::wordFileName(language, c));
            for (int mode = 0; mode < 3; ++mode) {
                quorble::TQuorbleForm form;
                form.FormCreate();
                form.GameLanguage = language;
                form.UseNouns = classes.find('n') != std::string::npos;
                form.UseVerbs = classes.find('v') != std::string::npos;
                form.UseAdjectives = classes.find('a') != std::string::npos;
                form.AccentsEnable.Checked = mode == 0;
                form.AccentsDisable.Checked = mode == 1;
                form.AccentsTransform.Checked = mode == 2;
                auto start = [&] {
                    form.LoadWords();
                    form.CountWordsLeft();
                };
                start(); // warm: the page cache holds the files for both sides
                double loadUs = perCallUs(start);
                double floorUs = perCallUs([&] { readBytes(files); });
                double ratio = loadUs / floorUs;
                worst = std::max(worst, ratio);
                loadSum += loadUs;
                floorSum += floorUs;
                std::printf("  %-4c %-5s %-9s %6u %10.1f %10.1f %7.2f\n", language, classes.c_str(),
                            modes[mode], static_cast<unsigned>(form.WordsLeft), loadUs, floorUs,
                            ratio);
            }
        }
    }
    double total = loadSum / floorSum;
    std::printf("  all 48: load %.1f us, floor %.1f us, ratio %.2f (worst %.2f); target at "
                "most %.1f: %s\n",
                loadSum, floorSum, total, worst, ShippedTarget,
                worst <= ShippedTarget ? "met" : "NOT met");
    return worst <= ShippedTarget;
}

// ---------------------------------------------------------------- the 100 MB guard

bool bigFile(const fs::path& folder, const Kind& kind) {
    constexpr long long MB = 1000 * 1000;
    fs::path big = folder / "big.txt";
    fs::path small = folder / "small.txt";
    long long lines = generate(big, kind, 100 * MB);
    generate(small, kind, 10 * MB);
    auto size = static_cast<double>(fs::file_size(big)) / MB;

    std::printf("\n%s: %.1f MB, %lld lines of %d to %d letters, filter MinLength %d "
                "MaxLength %d\n",
                kind.name, size, lines, kind.minLetters, kind.maxLetters, kind.filter.MinLength,
                kind.filter.MaxLength);
    if (load(big, kind.filter) != 0 || load(small, kind.filter) != 0)
        throw std::runtime_error("the filter took words: the file does not test rejection");

    std::vector<double> bigMs, smallMs;
    for (int i = 0; i < Repetitions; ++i) {
        auto start = Clock::now();
        load(small, kind.filter);
        smallMs.push_back(msSince(start));
        start = Clock::now();
        load(big, kind.filter);
        bigMs.push_back(msSince(start));
    }
    double tSmall = median(smallMs), tBig = median(bigMs);
    std::printf("  10 MB  %8.2f ms   100 MB %8.2f ms  (medians of %d, %.0f MB/s); "
                "100 MB / 10 MB: %.2f (linear: about 10)\n",
                tSmall, tBig, Repetitions, size / tBig * 1000, tBig / tSmall);
    std::printf("  100 MB under %.0f ms: %s\n", BigTargetMs,
                tBig < BigTargetMs ? "met" : "NOT met");

    fs::path empty = folder / "empty.txt";
    std::fclose(std::fopen(empty.c_str(), "wb"));
    long base = peakKiB(empty, kind.filter);
    long rss10 = peakKiB(small, kind.filter);
    long rss100 = peakKiB(big, kind.filter);
    std::printf("  peak memory of a load (ru_maxrss of a fresh process):\n"
                "    empty file %6ld KiB, 10 MB file %6ld KiB, 100 MB file %6ld KiB "
                "(100 MB - empty: %+ld KiB)\n",
                base, rss10, rss100, rss100 - base);
    fs::remove(big);
    fs::remove(small);
    return tBig < BigTargetMs;
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 5 && std::string(argv[1]) == "--load") {
            LengthFilter filter{std::atoi(argv[3]), std::atoi(argv[4])};
            std::printf("%u\n", static_cast<unsigned>(load(argv[2], filter)));
            return 0;
        }
        const Kind kinds[] = {
            {"Long lines, rejected by MaxLength", 13, 120, {0, 12}},
            {"Short lines, rejected by MinLength", 2, 9, {12, 0}},
        };
        if (argc == 4 && std::string(argv[1]) == "--generate") {
            // A file to profile the load with: kind 0 long lines, 1 short lines.
            const Kind& kind = kinds[std::atoi(argv[3]) != 0 ? 1 : 0];
            generate(argv[2], kind, 100 * 1000 * 1000);
            std::printf("filter: MinLength %d MaxLength %d\n", kind.filter.MinLength,
                        kind.filter.MaxLength);
            return 0;
        }
        // Both sides run on one CPU, one after the other: no migrations between caches in
        // the middle of a measurement.
        cpu_set_t cpu;
        CPU_ZERO(&cpu);
        CPU_SET(sched_getcpu(), &cpu);
        sched_setaffinity(0, sizeof cpu, &cpu);

        bool met = shippedLists(QUORBLE_SOURCE_WORDS);
        if (argc == 2 && std::string(argv[1]) == "--shipped")
            return met ? 0 : 1;
        fs::path folder = makeTempFolder();
        for (const Kind& kind : kinds)
            met = bigFile(folder, kind) && met;
        fs::remove_all(folder);
        return met ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "load_bench: %s\n", e.what());
        return 2;
    }
}
