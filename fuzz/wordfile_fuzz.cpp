// Arbitrary bytes as up to three word files, read with arbitrary length options and word
// classes exactly as Start loads them (one counter running across the files in class
// order), and checked against a plain reading of the same bytes written out below.

#include "letters.h"
#include "wordfile.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace quorble;

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "word file invariant broken: %s\n", what);
        std::abort();
    }
}

bool isAsciiLetterByte(unsigned char b) {
    return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
}

// Letters of a line: a character is one byte below 192, else 2, 3 or 4 bytes by its lead;
// it is a letter unless it is one ASCII byte that is not an ASCII letter.
std::size_t referenceLetters(std::string_view line) {
    std::size_t letters = 0;
    std::size_t i = 0;
    while (i < line.size()) {
        unsigned char lead = static_cast<unsigned char>(line[i]);
        std::size_t width = 1;
        if (lead >= 0xF0)
            width = 4;
        else if (lead >= 0xE0)
            width = 3;
        else if (lead >= 0xC0)
            width = 2;
        if (lead >= 128 || isAsciiLetterByte(lead))
            ++letters;
        i += width;
    }
    return letters;
}

// Every line of a file, empty ones included: a leading byte-order mark is dropped,
// nothing from the first byte 26 on counts, and LF, CR LF and a lone CR each end a line.
std::vector<std::string> referenceLines(std::string_view data) {
    if (data.substr(0, 3) == "\xEF\xBB\xBF")
        data.remove_prefix(3);
    data = data.substr(0, data.find('\x1A'));
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < data.size(); ++i) {
        char c = data[i];
        if (c == '\n' || c == '\r') {
            lines.push_back(current);
            current.clear();
            if (c == '\r' && i + 1 < data.size() && data[i + 1] == '\n')
                ++i;
        } else {
            current += c;
        }
    }
    if (!current.empty())
        lines.push_back(current);
    return lines;
}

// The bytes as a real file in the folder TMPDIR names, read back as Start reads a word file.
ByteFile openBytes(const std::string& bytes) {
    static const std::string path = [] {
        const char* dir = std::getenv("TMPDIR");
        std::string pattern = std::string(dir && *dir ? dir : "/tmp") + "/quorble-fuzz-XXXXXX";
        int fd = mkstemp(pattern.data());
        check(fd >= 0, "scratch file made");
        close(fd);
        return pattern;
    }();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    check(f != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size(),
          "scratch file written");
    std::fclose(f);
    ByteFile file;
    check(file.open(path) == 0, "scratch file opened");
    return file;
}

const std::string Untouched = "\x01untouched";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    LengthFilter filter;
    filter.MinLength = in.ConsumeIntegralInRange<int>(0, 99);
    filter.MaxLength = in.ConsumeIntegralInRange<int>(0, 99);
    const auto classes = in.ConsumeIntegral<std::uint8_t>();
    const auto prefix = in.ConsumeIntegral<std::uint8_t>();

    std::string files[3];
    files[0] = in.ConsumeRandomLengthString();
    files[1] = in.ConsumeRandomLengthString();
    files[2] = in.ConsumeRemainingBytesAsString();

    // A long first line puts the following bytes across the reader's 128 KiB buffer end;
    // a block of short lines brings the table near its 1000 entries.
    // Each is chosen by one input in eight, so that most runs stay small and fast.
    if ((prefix & 0xE0) == 0xE0) {
        static const char fill[] = {'x', '-', '\xC3', '\xE2'};
        files[0].insert(0, std::string(131008 + (prefix & 0x3F), fill[(prefix >> 3) & 3]));
    } else if ((prefix & 0xE0) == 0xC0) {
        std::string block;
        for (int i = 0; i < 980 + (prefix & 0x1F) * 2; ++i)
            block += "ab\n";
        files[0].insert(0, block);
    }

    // Every entry holds a mark before the load; each run puts back the ones it filled.
    static WordTable table;
    static const bool marked = [] {
        for (std::size_t n = 1; n <= WordListSize; ++n)
            table[n] = Untouched;
        return true;
    }();
    check(marked, "table marked");

    std::vector<std::string> expected;
    std::uint16_t count = 0;
    for (int f = 0; f < 3; ++f) {
        if (!(classes & (1 << f)))
            continue;
        ByteFile file = openBytes(files[f]);
        ReadWordFile(file, table, count, filter);

        for (const std::string& line : referenceLines(files[f])) {
            const std::size_t letters = referenceLetters(line);
            check(LetterCount(line) == letters, "LetterCount matches the plain count");
            if (expected.size() >= WordListSize)
                break;
            if (line.empty())
                continue;
            const bool taken = filter.MaxLength == 0
                                   ? letters >= static_cast<std::size_t>(filter.MinLength)
                                   : letters >= static_cast<std::size_t>(filter.MinLength) &&
                                         letters <= static_cast<std::size_t>(filter.MaxLength);
            check(filter.accepts(letters) == taken, "length filter");
            if (taken)
                expected.push_back(line);
        }
        check(count == expected.size(), "same number of words after each file");
    }

    for (std::size_t n = 1; n <= count; ++n) {
        check(table[n] == expected[n - 1], "same words in the same order");
        table[n] = Untouched;
    }
    for (std::size_t n = count + 1; n <= WordListSize && n <= count + 8u; ++n)
        check(table[n] == Untouched, "entries above the count untouched");
    return 0;
}
