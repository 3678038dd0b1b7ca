// Micro-benchmarks of the two things a player waits for during a game, driven through the
// window model exactly as the window drives it:
//   - one typed character on a 250-byte word (FormUTF8KeyPress), both a character already
//     listed (what every further press of the same key costs) and a fresh one that uncovers
//     letters (the list and the mask put back before each press);
//   - one draw from a full table of 1000 words (ButtonStartClick on "Next"), the drawn entry
//     and WordsLeft put back after each draw so every draw sees the full table.
// Each is printed at the end as a ratio against a baseline measured in the same run: the
// typed character against a plain copy of the word, the draw against one draw of the same
// random engine plus one copy of a word.

#include "quorbleform.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using quorble::TQuorbleForm;

namespace {

// A folder of its own for the word file, made the current directory while it lives.
class TempFolder {
public:
    TempFolder() : previous_(fs::current_path()) {
        std::string pattern = (fs::temp_directory_path() / "quorble-micro-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
        fs::current_path(path_);
    }
    ~TempFolder() {
        fs::current_path(previous_);
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }

private:
    fs::path previous_;
    fs::path path_;
};

// 250 bytes of ASCII letters and two-byte umlauts; the "e" occurs many times in it.
std::string longWord() {
    const std::string pattern = "Donau\xC3\xA4"
                                "mpfeschiff\xC3\xBC"
                                "bergabekrei\xC3\xB6lwechsel";
    std::string word;
    while (word.size() + pattern.size() <= 250)
        word += pattern;
    word += std::string("abcdefghijklmnopqrstuvwxyz").substr(0, 250 - word.size());
    return word;
}

// A form in a fresh game on the given word file, Start pressed once.
struct Game {
    explicit Game(const std::string& nouns) {
        folder.write("L_n.txt", nouns);
        form.FormCreate();
        form.Randomize(12345);
        form.ButtonStartClick();
        if (!form.GuessingActive)
            throw std::runtime_error("no word was drawn");
    }
    TempFolder folder;
    TQuorbleForm form;
};

void TypedCharacterRepeat(benchmark::State& state) {
    Game game(longWord() + "\n");
    std::string first = "e";
    game.form.FormUTF8KeyPress(first);
    for (auto _ : state) {
        std::string key = "e"; // already listed: counts as an attempt, uncovers nothing
        game.form.FormUTF8KeyPress(key);
        benchmark::DoNotOptimize(key);
    }
    if (game.form.Letters.Text.get() != "e ")
        state.SkipWithError("the key was not a repeat");
}
BENCHMARK(TypedCharacterRepeat);

void TypedCharacterFresh(benchmark::State& state) {
    Game game(longWord() + "\n");
    const std::string mask = game.form.MaskedWord;
    for (auto _ : state) {
        game.form.Letters.Text = "";
        game.form.MaskedWord = mask;
        std::string key = "E"; // new: folded, listed, and every "e" of the word uncovered
        game.form.FormUTF8KeyPress(key);
        benchmark::DoNotOptimize(key);
    }
    if (game.form.MaskedWord == mask)
        state.SkipWithError("the key uncovered nothing");
}
BENCHMARK(TypedCharacterFresh);

void BaselineWordCopy(benchmark::State& state) {
    const std::string word = longWord();
    for (auto _ : state) {
        std::string copy = word;
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BaselineWordCopy);

// 1000 distinct words of 6 to 13 letters; the last four letters number the word, so the
// entry a draw emptied can be found again from the word alone.
std::string suffixOf(int n) {
    std::string s(4, 'a');
    for (int i = 3; i >= 0; --i, n /= 26)
        s[static_cast<std::size_t>(i)] = static_cast<char>('a' + n % 26);
    return s;
}
std::size_t entryOf(const std::string& word) {
    std::size_t n = 0;
    for (std::size_t i = word.size() - 4; i < word.size(); ++i)
        n = n * 26 + static_cast<std::size_t>(word[i] - 'a');
    return n + 1;
}
std::string thousandWords() {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> length(2, 9), letter('a', 'z');
    std::string file;
    for (int n = 0; n < 1000; ++n) {
        int k = length(rng);
        file += static_cast<char>(letter(rng) - 32);
        for (int i = 1; i < k; ++i)
            file += static_cast<char>(letter(rng));
        file += suffixOf(n) + "\n";
    }
    return file;
}

void DrawFromFullTable(benchmark::State& state) {
    Game game(thousandWords());
    TQuorbleForm& form = game.form;
    if (form.WordCount != 1000)
        throw std::runtime_error("the table is not full");
    // Put back the word the first press drew, so the table is full before each draw.
    form.WordList[entryOf(form.CurrentWord)] = form.CurrentWord;
    form.WordsLeft = form.WordCount;
    for (auto _ : state) {
        form.ButtonStartClick(); // caption "Next": draw, no load
        form.WordList[entryOf(form.CurrentWord)] = form.CurrentWord;
        form.WordsLeft = form.WordCount;
    }
    if (form.ButtonStart.Caption.get() != "Next" || form.WordsLeft != 1000)
        state.SkipWithError("the draws did not run on a full table");
}
BENCHMARK(DrawFromFullTable);

void BaselineEngineDrawAndCopy(benchmark::State& state) {
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> position(0, 999);
    std::vector<std::string> words(1000, "Wortwortaaaa");
    for (auto _ : state) {
        std::string copy = words[static_cast<std::size_t>(position(rng))];
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BaselineEngineDrawAndCopy);

// Prints as usual and keeps each benchmark's time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so a saved run reads cleanly.
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration || median)
                if (median || !medians_.count(run.run_name.function_name))
                    nsPerIteration_[run.run_name.function_name] = run.GetAdjustedRealTime();
            if (median)
                medians_[run.run_name.function_name] = true;
        }
    }
    void ratio(const char* name, const char* baseline) const {
        auto a = nsPerIteration_.find(name), b = nsPerIteration_.find(baseline);
        if (a == nsPerIteration_.end() || b == nsPerIteration_.end())
            return;
        std::printf("%-22s %9.1f ns = %7.1f x %s (%.1f ns)\n", name, a->second,
                    a->second / b->second, baseline, b->second);
    }

private:
    std::map<std::string, double> nsPerIteration_;
    std::map<std::string, bool> medians_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("\nRatios against the baselines of this run:\n");
    reporter.ratio("TypedCharacterRepeat", "BaselineWordCopy");
    reporter.ratio("TypedCharacterFresh", "BaselineWordCopy");
    reporter.ratio("DrawFromFullTable", "BaselineEngineDrawAndCopy");
    return 0;
}
