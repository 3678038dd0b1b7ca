// Arbitrary bytes as up to three word files, read with arbitrary length options and word
// classes exactly as Start loads them (one counter running across the files in class
// order), and checked against the plain reading of the same bytes in wordreference.h,
// which decodes each line to code points on its own: UTF-8, else Windows-1252, accents
// composed; a file with a UTF-16 byte-order mark decoded whole from UTF-16 first. Any of
// the three files may be UTF-16 of either byte order, and its long lines and blocks of
// short ones are UTF-16 too.

#include "check.h"

#include <fuzzer/FuzzedDataProvider.h>

#include "letters.h"
#include "wordfile.h"
#include "wordreference.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

using namespace quorble;

namespace {

// The bytes as a real file in the folder TMPDIR names, opened as Start opens a word file.
ByteFile openBytes(const std::string& bytes) {
    static const std::string path = scratchFolder("wordfile") + "/L_n.txt";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    check(f != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size(),
          "scratch file written");
    std::fclose(f);
    ByteFile file;
    check(file.open(path) == 0, "scratch file opened");
    return file;
}

const std::string Untouched = "\x01untouched";

// UTF-16 code units as bytes in the byte order given, without a mark.
std::string units(std::u16string_view text, bool bigEndian) {
    std::string bytes;
    for (char16_t u : text) {
        const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    LengthFilter filter;
    filter.MinLength = in.ConsumeIntegralInRange<int>(0, 99);
    filter.MaxLength = in.ConsumeIntegralInRange<int>(0, 99);
    const auto classes = in.ConsumeIntegral<std::uint8_t>();
    const auto prefix = in.ConsumeIntegral<std::uint8_t>();
    const auto shape = in.ConsumeIntegral<std::uint8_t>();

    std::string files[3];
    files[0] = in.ConsumeRandomLengthString();
    files[1] = in.ConsumeRandomLengthString();
    files[2] = in.ConsumeRemainingBytesAsString();

    // A UTF-16 mark in front of each file, two bits of the shape byte each (none, little-
    // or big-endian): arbitrary bytes seldom begin with one, and each byte order runs its
    // own decoding.
    int mark[3];
    for (int f = 0; f < 3; ++f)
        mark[f] = (shape >> (2 + 2 * f)) & 3;
    const bool utf16 = mark[0] == 1 || mark[0] == 2, bigEndian = mark[0] == 2;

    // A long first line puts the following bytes across the reader's 64 KiB buffer end, or
    // near the 4096 bytes past which a line is no word; a block of short lines brings the
    // table near its 1000 entries. Each is chosen by one input in eight, so that most runs
    // stay small and fast. In a UTF-16 file they are written in UTF-16, in its byte order,
    // so that they decode to the same lengths.
    if ((prefix & 0xE0) == 0xE0) {
        static const char fill[] = {'x', '-', '\xC3', '\xE2'};
        static const char16_t fill16[] = {u'x', u'-', u'\u00E4', u'\u20AC'};
        static const std::size_t width16[] = {1, 1, 2, 3}; // its UTF-8 bytes
        const std::size_t length = (prefix & 0x10 ? 65504 : 4080) + (prefix & 0x0F) * 2;
        const unsigned kind = shape & 3;
        files[0].insert(
            0, utf16 ? units(std::u16string(length / width16[kind], fill16[kind]), bigEndian)
                     : std::string(length, fill[kind]));
    } else if ((prefix & 0xE0) == 0xC0) {
        std::u16string block;
        for (int i = 0; i < 980 + (prefix & 0x1F) * 2; ++i)
            block += u"ab\n";
        files[0].insert(0,
                        utf16 ? units(block, bigEndian) : std::string(block.begin(), block.end()));
    }
    static const char* const marks[] = {"", "\xFF\xFE", "\xFE\xFF", ""};
    for (int f = 0; f < 3; ++f)
        files[f].insert(0, marks[mark[f]]);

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

        for (const std::string& w :
             reference::words(files[f], filter, WordListSize - expected.size())) {
            check(LetterCount(w) == reference::letters(w), "LetterCount matches the plain count");
            expected.push_back(w);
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
