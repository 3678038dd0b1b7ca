#include "wordfile.h"

#include "errors.h"
#include "letters.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>

#if defined(__SSE2__) || defined(_M_X64) || defined(_M_AMD64)
#include <emmintrin.h>
#endif
#if (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#define QUORBLE_AVX2 1 // built for every x86-64 CPU; the AVX2 search is chosen at run time
#endif

namespace quorble {

namespace {

constexpr std::size_t BufferSize = 128 * 1024; // fewer, larger reads: measurably faster than 32 KiB
constexpr std::size_t Block = 64;              // bytes searched for line ends at a time
constexpr unsigned char EndOfData = 26;

// What the line walk needs to know of a block of 64 bytes, bit i for byte i. Without
// `WithLetters` only the line ends and the byte 26 are looked for.
struct BlockBits {
    std::uint64_t ends = 0;    // LF, CR and the byte 26
    std::uint64_t dataEnd = 0; // the byte 26 (without letters)
    std::uint64_t high = 0;    // bytes from 128 up, and the byte 26 (with letters)
    std::uint64_t leads = 0;   // first bytes of two-byte characters, 110xxxxx
    std::uint64_t asciiLetters = 0;
};

#if defined(__SSE2__) || defined(_M_X64) || defined(_M_AMD64)
inline std::uint64_t bitsOf(__m128i bytes, std::size_t at) {
    return std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(bytes))} << at;
}
#endif

template <bool WithLetters> inline BlockBits blockBits(const char* p) {
    BlockBits b;
#if defined(__SSE2__) || defined(_M_X64) || defined(_M_AMD64)
    for (std::size_t i = 0; i < Block; i += 16) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        // LF (0x0A) and 26 (0x1A) differ only in bit 4, so one comparison finds both.
        const __m128i lfOrEod = _mm_set1_epi8(static_cast<char>(EndOfData));
        __m128i eod = _mm_cmpeq_epi8(v, lfOrEod);
        b.ends |= bitsOf(_mm_or_si128(_mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(0x10)), lfOrEod),
                                      _mm_cmpeq_epi8(v, _mm_set1_epi8('\r'))),
                         i);
        if constexpr (WithLetters) {
            b.high |= bitsOf(_mm_or_si128(v, eod), i);
            __m128i top3 = _mm_and_si128(v, _mm_set1_epi8(static_cast<char>(0xE0)));
            b.leads |= bitsOf(_mm_cmpeq_epi8(top3, _mm_set1_epi8(static_cast<char>(0xC0))), i);
            // With bit 5 set the ASCII letters are 'a' to 'z'; adding 0x1F moves them to
            // 0x80 to 0x99, the only bytes that then compare below -102 as signed bytes.
            __m128i shifted =
                _mm_add_epi8(_mm_or_si128(v, _mm_set1_epi8(0x20)), _mm_set1_epi8(0x1F));
            b.asciiLetters |= bitsOf(_mm_cmpgt_epi8(_mm_set1_epi8(-102), shifted), i);
        } else {
            b.dataEnd |= bitsOf(eod, i);
        }
    }
#else
    for (std::size_t i = 0; i < Block; ++i) {
        auto c = static_cast<unsigned char>(p[i]);
        std::uint64_t bit = std::uint64_t{1} << i;
        if (c == '\n' || c == '\r' || c == EndOfData)
            b.ends |= bit;
        if (WithLetters) {
            if (c >= 0x80 || c == EndOfData)
                b.high |= bit;
            if ((c & 0xE0) == 0xC0)
                b.leads |= bit;
            if (IsAsciiLetter(c))
                b.asciiLetters |= bit;
        } else if (c == EndOfData) {
            b.dataEnd |= bit;
        }
    }
#endif
    return b;
}

#ifdef QUORBLE_AVX2
__attribute__((target("avx2"))) inline std::uint64_t bitsOf(__m256i bytes, std::size_t at) {
    return std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(bytes))} << at;
}

// The same with AVX2, 32 bytes at a time, for CPUs that have it.
template <bool WithLetters>
__attribute__((target("avx2"))) inline BlockBits blockBitsAvx2(const char* p) {
    BlockBits b;
    for (std::size_t i = 0; i < Block; i += 32) {
        __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
        const __m256i lfOrEod = _mm256_set1_epi8(static_cast<char>(EndOfData));
        __m256i eod = _mm256_cmpeq_epi8(v, lfOrEod);
        b.ends |= bitsOf(
            _mm256_or_si256(_mm256_cmpeq_epi8(_mm256_or_si256(v, _mm256_set1_epi8(0x10)), lfOrEod),
                            _mm256_cmpeq_epi8(v, _mm256_set1_epi8('\r'))),
            i);
        if constexpr (WithLetters) {
            b.high |= bitsOf(_mm256_or_si256(v, eod), i);
            __m256i top3 = _mm256_and_si256(v, _mm256_set1_epi8(static_cast<char>(0xE0)));
            b.leads |=
                bitsOf(_mm256_cmpeq_epi8(top3, _mm256_set1_epi8(static_cast<char>(0xC0))), i);
            __m256i shifted =
                _mm256_add_epi8(_mm256_or_si256(v, _mm256_set1_epi8(0x20)), _mm256_set1_epi8(0x1F));
            b.asciiLetters |= bitsOf(_mm256_cmpgt_epi8(_mm256_set1_epi8(-102), shifted), i);
        } else {
            b.dataEnd |= bitsOf(eod, i);
        }
    }
    return b;
}

// With AVX2 come the bit instructions the walk uses; checked all the same.
bool avx2Usable() {
    // LZCNT is bit 5 of ECX in leaf 0x80000001; not every compiler's
    // __builtin_cpu_supports() knows it by name.
    unsigned a = 0, b = 0, c = 0, d = 0;
    bool lzcnt = __get_cpuid(0x80000001, &a, &b, &c, &d) && (c & (1u << 5)) != 0;
    return lzcnt && __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") &&
           __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
}
bool avx2Allowed = avx2Usable();
#endif

// For each byte as the first byte of a character: its width in bytes (low bits) and
// whether the character is a letter (bit 4), taken from the letter rules themselves.
std::array<std::uint8_t, 256> makeCharTable() {
    std::array<std::uint8_t, 256> table{};
    for (std::size_t b = 0; b < table.size(); ++b) {
        auto byte = static_cast<unsigned char>(b);
        char c = static_cast<char>(byte);
        bool letter = !isShownAsIs(std::string_view(&c, 1));
        table[b] = static_cast<std::uint8_t>(charWidth(byte) | (letter ? 0x10 : 0));
    }
    return table;
}
const std::array<std::uint8_t, 256> CharTable = makeCharTable();

// The letters among eight bytes `x` that start at a character, when they are ASCII
// characters and two-byte characters whose second byte follows (the text of almost every
// word list); false for anything else. `leadBefore` says that the byte before them was a
// lead byte, so their first byte is its second byte. Bits at the top of each byte: a byte
// from 128 up, a lead byte (11xxxxxx), a lead of three or four bytes (111xxxxx), a second
// byte (10xxxxxx). `lead` returns the lead bytes, whose top bit in the last byte says
// that the character goes on past the eight bytes.
inline bool simpleLetters(std::uint64_t x, std::uint64_t leadBefore, std::uint64_t& counted,
                          std::uint64_t& lead) {
    constexpr std::uint64_t Ones = 0x0101010101010101;
    constexpr std::uint64_t Tops = 0x80 * Ones;
    std::uint64_t high = x & Tops;
    lead = high & (x << 1);
    std::uint64_t second = high & ~(x << 1);
    // With bit 5 set, the ASCII letters are exactly the bytes 'a' to 'z'; adding 0x1F and
    // 0x05 sets the top bit of a byte from 'a' up and from '{' up, and with the top bits
    // cleared first nothing carries into the next byte.
    std::uint64_t folded = (x & ~Tops) | (0x20 * Ones);
    std::uint64_t letter = (folded + 0x1F * Ones) & ~(folded + 0x05 * Ones) & ~high;
    counted = (letter & Tops) | lead;
    return (lead & (x << 2)) == 0 && ((lead << 8) | (leadBefore << 7)) == second;
}

// The number of top bits set in `bits`, which has bits only at the top of bytes.
inline std::size_t countTops(std::uint64_t bits) {
    return static_cast<std::size_t>(((bits >> 7) * 0x0101010101010101) >> 56);
}

// The walk of LetterCount over one piece of a line, going on from earlier pieces:
// `letters` so far, and `owed` bytes of a character begun in an earlier piece. Returns
// false as soon as the count passes `limit` (the count is then no longer exact).
inline bool countLetters(const char* p, const char* e, std::size_t& letters, std::size_t& owed,
                         std::size_t limit) {
    std::size_t skip = std::min(owed, static_cast<std::size_t>(e - p));
    p += skip;
    owed -= skip;
    while (p < e) {
#if defined(__SSE2__) || defined(_M_X64) || defined(_M_AMD64)
        if (e - p >= 16) {
            // The same for sixteen bytes: byte masks from comparisons, the count by summing.
            __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            __m128i lead =
                _mm_cmpeq_epi8(_mm_max_epu8(v, _mm_set1_epi8(static_cast<char>(0xC0))), v);
            __m128i big =
                _mm_cmpeq_epi8(_mm_max_epu8(v, _mm_set1_epi8(static_cast<char>(0xE0))), v);
            auto high = static_cast<unsigned>(_mm_movemask_epi8(v));
            auto leads = static_cast<unsigned>(_mm_movemask_epi8(lead));
            if (_mm_movemask_epi8(big) == 0 && ((leads << 1) & 0xFFFF) == (high & ~leads)) {
                __m128i fromA =
                    _mm_sub_epi8(_mm_or_si128(v, _mm_set1_epi8(0x20)), _mm_set1_epi8('a'));
                __m128i letter = _mm_cmpeq_epi8(_mm_min_epu8(fromA, _mm_set1_epi8(25)), fromA);
                __m128i counted = _mm_and_si128(_mm_or_si128(letter, lead), _mm_set1_epi8(1));
                __m128i sums = _mm_sad_epu8(counted, _mm_setzero_si128());
                letters += static_cast<std::size_t>(_mm_cvtsi128_si32(sums) +
                                                    _mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
                if (letters > limit)
                    return false;
                p += 16 + (leads >> 15); // a lead in the last byte takes the next one with it
                continue;
            }
        }
#endif
        if (e - p >= 8) {
            std::uint64_t x;
            std::memcpy(&x, p, 8);
            std::uint64_t counted = 0;
            std::uint64_t lead = 0;
            if (simpleLetters(x, 0, counted, lead)) {
                letters += countTops(counted);
                if (letters > limit)
                    return false;
                p += 8 + (lead >> 63); // a lead in the last byte takes the next one with it
                continue;
            }
        }
        std::uint8_t c = CharTable[static_cast<unsigned char>(*p)];
        p += c & 0x0F;
        letters += c >> 4;
        if (letters > limit)
            return false;
    }
    owed = static_cast<std::size_t>(p - e); // a character cut short by the end of the piece
    return true;
}

std::size_t letterLimit(LengthFilter filter) {
    return filter.MaxLength > 0 ? static_cast<std::size_t>(filter.MaxLength)
                                : std::numeric_limits<std::size_t>::max();
}

// Bits 0 to n - 1, for n from 0 to 64.
inline std::uint64_t lowBits(std::size_t n) {
    return n >= Block ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
}

// The shifts that find, in a mask of line ends, the lines of at least `shortest` bytes: a
// run of `shortest` bytes that are not line ends shows as a bit that survives ANDing the
// mask with itself shifted by 1, 2, 4, ... and the remainder. Unused steps shift by 0.
struct RunSteps {
    std::array<unsigned, 6> shifts{};
};

RunSteps runSteps(std::size_t shortest) {
    RunSteps steps;
    if (shortest > Block) { // no such run fits in a block: the first two steps clear all
        steps.shifts[0] = Block - 1;
        steps.shifts[1] = 1;
        return steps;
    }
    std::size_t covered = 1;
    std::size_t i = 0;
    while (covered * 2 <= shortest) {
        steps.shifts[i++] = static_cast<unsigned>(covered);
        covered *= 2;
    }
    if (covered < shortest)
        steps.shifts[i] = static_cast<unsigned>(shortest - covered);
    return steps;
}

// The positions in a block where a line of at least `shortest` bytes begins, among the
// lines that begin after a line end of the block. Past the end of the data the mask has
// no line ends, which can only add positions, never lose one.
inline std::uint64_t longLineStarts(std::uint64_t ends, const RunSteps& steps) {
    std::uint64_t runs = ~ends;
    for (unsigned shift : steps.shifts) // a fixed number of steps: no branch on the data
        runs &= runs >> shift;
    return runs & (ends << 1);
}

// lowBits() without a branch.
inline std::uint64_t lowBitsUpTo64(std::size_t n) {
    return ((std::uint64_t{1} << (n & (Block - 1))) - 1) | (0 - std::uint64_t{n >= Block});
}

// The place after the last line end of a block, or `pos` when it has none.
inline std::size_t afterLastEnd(std::uint64_t ends, std::size_t block, std::size_t pos) {
    return ends != 0 ? block + Block - static_cast<std::size_t>(std::countl_zero(ends)) : pos;
}

// A block is plain when it holds only ASCII characters and two-byte characters whose
// second byte follows (a lead byte 110xxxxx, then any byte from 128 up), and no byte 26:
// almost every block of a word list. There the letters of a line are exactly its ASCII
// letters and lead bytes, as LetterCount walks it. `leadIn` says that the byte before the
// block was a lead byte.
inline bool isPlain(const BlockBits& b, std::uint64_t leadIn, std::uint64_t valid) {
    return (((((b.leads << 1) | leadIn) ^ (b.high & ~b.leads)) & valid) == 0) &
           ((b.high & b.ends & valid) == 0);
}

// Sets up the next block for its line ends to be visited one by one.
template <bool Letters, BlockBits (*Bits)(const char*)>
inline void visitNextBlock(const char* data, std::size_t end, WordScan& s) {
    s.block = s.nextBlock;
    s.nextBlock += Block;
    BlockBits b = Bits(data + s.block);
    std::uint64_t valid = lowBits(end - s.block); // past the data lie stale bytes
    s.ends = b.ends & valid;
    s.visiting = true;
    s.plain = false;
    if constexpr (Letters) {
        s.plain = isPlain(b, s.leadOut, valid);
        s.letters = (b.asciiLetters | b.leads) & valid;
        s.leadOut = (b.leads & valid) >> 63;
    }
}

// Done with a visited block: the letters of the line that goes on past it are counted as
// far as they can be.
inline void finishVisit(WordScan& s) {
    s.visiting = false;
    if (s.pos >= s.block + Block) {
        s.counting = true;
        s.lettersBefore = 0;
    } else if (!s.plain) {
        s.counting = false;
    } else if (s.pos >= s.block) {
        s.counting = true;
        s.lettersBefore =
            static_cast<std::size_t>(std::popcount(s.letters & ~lowBits(s.pos - s.block)));
    } else {
        s.lettersBefore += static_cast<std::size_t>(std::popcount(s.letters));
    }
}

// Ends a fast pass at `block`, whose line ends are then visited one by one from `pos`.
inline void stopAt(WordScan& s, std::size_t block, std::uint64_t ends, std::size_t pos,
                   bool plain) {
    s.block = block;
    s.nextBlock = block + Block;
    s.ends = ends;
    s.plain = plain;
    s.visiting = true;
    s.pos = pos;
}

// Passes over whole blocks (up to `fullEnd`) in which the filter rejects every line that
// ends, counting letters: plain blocks with at most two line ends. Stops at the first other
// block and sets it up to be visited. Begins only where the letters before the block are
// counted and no line has begun inside it.
template <BlockBits (*Bits)(const char*)>
[[gnu::always_inline]] inline void passRejectedByLetters(const char* data, std::size_t fullEnd,
                                                         WordScan& s, std::size_t least,
                                                         std::size_t most) {
    // A count n is taken when n - least <= span, as unsigned numbers; a filter that takes
    // nothing (least above most) gets a least no count reaches.
    const std::size_t span = least <= most ? most - least : 0;
    if (least > most)
        least = std::numeric_limits<std::size_t>::max();
    std::size_t pos = s.pos;
    std::size_t before = s.lettersBefore;
    std::uint64_t leadOut = s.leadOut;
    std::size_t block = s.nextBlock;
    for (; block < fullEnd; block += Block) {
        BlockBits b = Bits(data + block);
        std::uint64_t ends = b.ends;
        bool plain = isPlain(b, leadOut, ~std::uint64_t{0});
        leadOut = b.leads >> 63;
        std::uint64_t letters = b.asciiLetters | b.leads;
        // The ends of the lines that are not empty: a line end right after another ends an
        // empty line (between CR and LF, too), and the next line's count over the bytes
        // from the first of them is the same, line ends being no letters.
        std::uint64_t lineEnds = ends & ~((ends << 1) | std::uint64_t{pos == block});
        std::uint64_t first = lineEnds & (0 - lineEnds);
        std::uint64_t rest = lineEnds & (lineEnds - 1);
        std::uint64_t second = rest & (0 - rest);
        auto n1 = before + static_cast<std::size_t>(std::popcount(letters & (first - 1)));
        auto n2 =
            static_cast<std::size_t>(std::popcount(letters & (second - 1) & ~((first << 1) - 1)));
        // Written with & rather than &&: a branch per condition would often be guessed wrong.
        bool take1 = (lineEnds != 0) & (n1 - least <= span);
        bool take2 = (rest != 0) & (n2 - least <= span);
        bool done = plain & ((rest & (rest - 1)) == 0) & !take1 & !take2;
        if (!done) {
            stopAt(s, block, ends, pos, plain);
            s.letters = letters;
            s.lettersBefore = before;
            s.leadOut = leadOut;
            return;
        }
        // The line after the last line end, or the same line when there is none: masks
        // rather than a branch, which would be guessed wrong for one block in three.
        auto upToLastEnd = Block - static_cast<std::size_t>(std::countl_zero(ends));
        std::size_t sameLine = 0 - ((upToLastEnd - 1) >> 63); // all ones when there is none
        before = (before & sameLine) +
                 static_cast<std::size_t>(std::popcount(letters & ~lowBitsUpTo64(upToLastEnd)));
        pos = (pos & sameLine) | ((block + upToLastEnd) & ~sameLine);
    }
    s.nextBlock = block;
    s.pos = pos;
    s.lettersBefore = before;
    s.leadOut = leadOut;
}

// Whether every line that ends in a whole block is shorter than `least` letters, for a
// block where some are not shorter in bytes: the first line (from `pos`) when
// `firstLong`, and the lines beginning at `starts`, which are counted from the block's
// letter masks when the bytes after its first line end are plain.
template <BlockBits (*Bits)(const char*)>
inline bool shortInLetters(const char* data, std::size_t block, std::size_t pos, std::uint64_t ends,
                           std::uint64_t starts, bool firstLong, std::size_t least) {
    if (firstLong) {
        std::size_t letters = 0;
        std::size_t owed = 0;
        std::size_t firstEnd = block + static_cast<std::size_t>(std::countr_zero(ends));
        countLetters(data + pos, data + firstEnd, letters, owed, least);
        if (letters >= least)
            return false;
    }
    if (starts == 0)
        return true;
    BlockBits b = Bits(data + block);
    std::uint64_t first = ends & (0 - ends);
    std::uint64_t after = ~((first << 1) - 1);
    if ((((b.leads << 1) ^ (b.high & ~b.leads)) & after) != 0)
        return false;
    std::uint64_t letters = b.asciiLetters | b.leads;
    for (; starts != 0; starts &= starts - 1) {
        std::uint64_t start = starts & (0 - starts);
        std::uint64_t later = ends & ~(start - 1);
        if (later == 0)
            break; // the line goes on past the block, where it is a first line
        std::uint64_t line = ((later & (0 - later)) - 1) & ~(start - 1);
        if (static_cast<std::size_t>(std::popcount(letters & line)) >= least)
            return false;
    }
    return true;
}

// The same for a filter that only asks for a minimum of letters: whole blocks without the
// byte 26 in which every line that ends is shorter than the minimum; most are told by
// their bytes alone.
template <BlockBits (*Bits)(const char*), BlockBits (*EndBits)(const char*)>
[[gnu::always_inline]] inline void passRejectedByBytes(const char* data, std::size_t fullEnd,
                                                       WordScan& s, std::size_t least,
                                                       const RunSteps& steps) {
    std::size_t pos = s.pos;
    std::size_t block = s.nextBlock;
    for (; block < fullEnd; block += Block) {
        BlockBits b = EndBits(data + block);
        std::uint64_t ends = b.ends;
        std::uint64_t starts = longLineStarts(ends, steps);
        std::size_t firstEnd = block + static_cast<std::size_t>(std::countr_zero(ends));
        bool firstLong = ends != 0 && firstEnd - pos >= least;
        bool done = b.dataEnd == 0 &&
                    ((starts == 0 && !firstLong) ||
                     shortInLetters<Bits>(data, block, pos, ends, starts, firstLong, least));
        if (!done) {
            stopAt(s, block, ends, pos, false);
            return;
        }
        pos = afterLastEnd(ends, block, pos);
    }
    s.nextBlock = block;
    s.pos = pos;
}

// Walks the lines that end in the buffer `data` of `end` bytes until one is accepted
// (true, `word` set) or the buffer has no line end left. Whole blocks whose lines are all
// rejected are passed over at once; in the others each line end is visited and its line
// counted exactly. A filter that only asks for a minimum (`ByBytes`) needs no letters to
// reject the lines shorter than it in bytes; every other filter counts letters.
template <bool ByBytes, BlockBits (*Bits)(const char*), BlockBits (*EndBits)(const char*)>
[[gnu::always_inline]] inline bool scanLines(const char* data, std::size_t end, WordScan& s,
                                             LengthFilter filter, std::size_t limit,
                                             std::size_t shortest, std::string_view& word) {
    const auto least = static_cast<std::size_t>(filter.MinLength);
    const RunSteps steps = runSteps(shortest);
    const std::size_t fullEnd = end - end % Block;
    for (;;) {
        if (s.ends == 0) {
            if (s.visiting)
                finishVisit(s);
            if (s.nextBlock >= end)
                return false;
            if constexpr (ByBytes)
                passRejectedByBytes<Bits, EndBits>(data, fullEnd, s, least, steps);
            else if (s.counting && s.pos <= s.nextBlock)
                passRejectedByLetters<Bits>(data, fullEnd, s, least, limit);
            // The last block, not whole, or one the fast pass cannot begin at.
            if (!s.visiting && s.nextBlock < end)
                visitNextBlock<!ByBytes, ByBytes ? EndBits : Bits>(data, end, s);
            continue;
        }
        auto bit = static_cast<std::size_t>(std::countr_zero(s.ends));
        std::size_t at = s.block + bit;
        s.ends &= s.ends - 1;
        std::size_t start = s.pos;
        s.pos = at + 1;
        if (static_cast<unsigned char>(data[at]) == EndOfData)
            s.ended = true; // its line ends before it, and nothing after it is read
        // A line has at least as many bytes as letters: one shorter than the minimum is
        // rejected unread. An empty line (between CR and LF, too) is skipped the same way.
        std::size_t length = at - start;
        if (length != 0 && length >= shortest) {
            bool accepted = false;
            if (s.plain && (start >= s.block || s.counting)) {
                std::uint64_t line = lowBits(bit);
                std::size_t letters = 0;
                if (start >= s.block)
                    line &= ~lowBits(start - s.block);
                else
                    letters = s.lettersBefore;
                letters += static_cast<std::size_t>(std::popcount(s.letters & line));
                accepted = filter.accepts(letters);
            } else {
                std::size_t letters = 0;
                std::size_t owed = 0;
                accepted = countLetters(data + start, data + at, letters, owed, limit) &&
                           filter.accepts(letters);
            }
            if (accepted) {
                word = std::string_view(data + start, length);
                return true;
            }
        }
        if (s.ended)
            return false;
    }
}

template <BlockBits (*Bits)(const char*), BlockBits (*EndBits)(const char*)>
[[gnu::always_inline]] inline bool scanWith(const char* data, std::size_t end, WordScan& scan,
                                            LengthFilter filter, std::size_t limit,
                                            std::size_t shortest, std::string_view& word) {
    WordScan s = scan; // a copy the compiler keeps in registers
    bool found = filter.MaxLength == 0 && shortest > 1
                     ? scanLines<true, Bits, EndBits>(data, end, s, filter, limit, shortest, word)
                     : scanLines<false, Bits, EndBits>(data, end, s, filter, limit, shortest, word);
    scan = s;
    return found;
}

// The walk over lines whole in the buffer, with the widest search the CPU has.
bool scanBuffer(const char* data, std::size_t end, WordScan& scan, LengthFilter filter,
                std::size_t limit, std::size_t shortest, std::string_view& word) {
    return scanWith<blockBits<true>, blockBits<false>>(data, end, scan, filter, limit, shortest,
                                                       word);
}

#ifdef QUORBLE_AVX2
__attribute__((target("avx2,popcnt,bmi,bmi2,lzcnt"))) bool
scanBufferAvx2(const char* data, std::size_t end, WordScan& scan, LengthFilter filter,
               std::size_t limit, std::size_t shortest, std::string_view& word) {
    return scanWith<blockBitsAvx2<true>, blockBitsAvx2<false>>(data, end, scan, filter, limit,
                                                               shortest, word);
}
#endif

} // namespace

void allowAvx2LineSearch(bool allowed) {
#ifdef QUORBLE_AVX2
    avx2Allowed = allowed && avx2Usable();
#else
    (void)allowed;
#endif
}

bool LengthFilter::accepts(std::size_t letters) const {
    auto min = static_cast<std::size_t>(MinLength);
    if (MaxLength == 0)
        return letters >= min;
    return letters >= min && letters <= static_cast<std::size_t>(MaxLength);
}

std::string wordFileName(char language, char wordClass) {
    return std::string{language} + "_" + wordClass + ".txt";
}

namespace {

[[noreturn]] void openFailed(int error, const std::string& path) {
    if (error == NotRegularFile)
        throw GameError(path + " is not a regular file",
                        "A word file must be a plain text file; a FIFO, a socket or a device "
                        "is never read.");
    throw GameError(ioErrorMessage(error));
}

} // namespace

ByteFile openWordFile(const std::string& fileName, const std::vector<std::string>& folders) {
    ByteFile file;
    int error = file.open(fileName);
    if (error == 0)
        return file;
    if (error != ENOENT)
        openFailed(error, fileName);

    std::string detail =
        "The word file " + fileName + " is in none of these folders:\n" + currentDirectory();
    for (const std::string& folder : folders) {
        std::string path = joinPath(folder, fileName);
        error = file.open(path);
        if (error == 0)
            return file;
        if (error != ENOENT && error != ENOTDIR)
            openFailed(error, path);
        detail += "\n" + folder;
    }
    throw GameError(ioErrorMessage(ENOENT), detail);
}

// The read buffer, with a block to spare so that the last block is searched whole (what
// lies past the data is masked off). It is page-aligned: the kernel copies a file into a
// page-aligned buffer faster than into a heap block of this size, which is only 16-byte
// aligned, and that copy is a large part of the cost of reading a file.
struct alignas(4096) WordFileReader::Buffer {
    char bytes[BufferSize + Block];
};

WordFileReader::WordFileReader(ByteFile& file)
    : file_(file), buffer_(std::make_unique<Buffer>()), data_(buffer_->bytes) {
    refill();
    if (end_ >= 3 && std::memcmp(data_, "\xEF\xBB\xBF", 3) == 0)
        scan_.pos = 3;
}

WordFileReader::~WordFileReader() = default;

bool WordFileReader::refill() {
    scan_ = WordScan{};
    end_ = 0;
    while (end_ < BufferSize) {
        std::size_t got = file_.read(data_ + end_, BufferSize - end_);
        if (got == 0)
            break;
        end_ += got;
    }
    return end_ > 0;
}

// The next line-end byte in the buffer, at or after the walk's place.
bool WordFileReader::findLineEnd(std::size_t& at) {
    while (scan_.ends == 0) {
        if (scan_.nextBlock >= end_)
            return false;
        scan_.block = scan_.nextBlock;
        scan_.nextBlock += Block;
        scan_.ends = blockBits<false>(data_ + scan_.block).ends & lowBits(end_ - scan_.block);
        scan_.plain = false;
        scan_.visiting = true;
    }
    at = scan_.block + static_cast<std::size_t>(std::countr_zero(scan_.ends));
    scan_.ends &= scan_.ends - 1;
    return true;
}

// Keeps the bytes from..to of a line that goes on past the buffer, as long as the filter
// may still take it; once it has too many letters only its end is looked for.
void WordFileReader::carry(std::size_t from, std::size_t to, std::size_t limit) {
    if (!carrying_) {
        carrying_ = true;
        carriedRejected_ = false;
        carriedLetters_ = 0;
        carriedOwed_ = 0;
        line_.clear();
    }
    if (carriedRejected_)
        return;
    const char* p = data_ + from;
    if (!countLetters(p, data_ + to, carriedLetters_, carriedOwed_, limit)) {
        carriedRejected_ = true;
        line_.clear();
        return;
    }
    line_.append(p, to - from);
}

bool WordFileReader::takeCarried(std::string_view& word, LengthFilter filter) {
    if (!carrying_)
        return false;
    carrying_ = false;
    if (carriedRejected_ || line_.empty() || !filter.accepts(carriedLetters_))
        return false;
    word = line_;
    return true;
}

bool WordFileReader::nextWord(std::string_view& word, LengthFilter filter) {
    const std::size_t limit = letterLimit(filter);
    const auto shortest = static_cast<std::size_t>(filter.MinLength); // as accepts() has it
    while (!scan_.ended) {
        if (carrying_) {
            // The rest of a line begun in an earlier buffer.
            std::size_t at = 0;
            if (!findLineEnd(at)) {
                carry(scan_.pos, end_, limit);
                if (!refill()) {
                    scan_.ended = true; // the last line has no line end
                    return takeCarried(word, filter);
                }
                continue;
            }
            std::size_t start = scan_.pos;
            scan_.pos = at + 1;
            scan_.ended = static_cast<unsigned char>(data_[at]) == EndOfData;
            carry(start, at, limit);
            if (takeCarried(word, filter))
                return true;
            continue;
        }

        // Lines that lie whole in the buffer.
#ifdef QUORBLE_AVX2
        bool found = avx2Allowed ? scanBufferAvx2(data_, end_, scan_, filter, limit, shortest, word)
                                 : scanBuffer(data_, end_, scan_, filter, limit, shortest, word);
#else
        bool found = scanBuffer(data_, end_, scan_, filter, limit, shortest, word);
#endif
        if (found)
            return true;
        if (scan_.ended)
            return false;
        // No line end left in the buffer: the line goes on in the next one.
        if (scan_.pos < end_)
            carry(scan_.pos, end_, limit);
        if (!refill()) {
            scan_.ended = true;
            return takeCarried(word, filter);
        }
    }
    return false;
}

void ReadWordFile(ByteFile& file, WordTable& list, std::uint16_t& count, LengthFilter filter) {
    WordFileReader reader(file);
    std::string_view word;
    while (count < WordListSize && reader.nextWord(word, filter)) {
        ++count;
        list[count].assign(word);
    }
}

} // namespace quorble
