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
#include <immintrin.h>
#define QUORBLE_AVX2 1 // built for every x86-64 CPU; the AVX2 search is chosen at run time
#endif

namespace quorble {

namespace {

constexpr std::size_t BufferSize = 128 * 1024; // fewer, larger reads: measurably faster than 32 KiB
constexpr std::size_t Block = 64;              // bytes searched for line ends at a time
constexpr unsigned char EndOfData = 26;

// Bit i of `ends` is set when byte i of the 64 bytes at `p` is an LF, a CR or the byte 26,
// and bit i of the result when it is the byte 26.
inline std::uint64_t lineEndsIn(const char* p, std::uint64_t& ends) {
#if defined(__SSE2__) || defined(_M_X64) || defined(_M_AMD64)
    // LF (0x0A) and 26 (0x1A) differ only in bit 4, so one comparison finds both.
    const __m128i bit4 = _mm_set1_epi8(0x10);
    const __m128i lfOrEod = _mm_set1_epi8(static_cast<char>(EndOfData));
    const __m128i cr = _mm_set1_epi8('\r');
    std::uint64_t lines = 0;
    std::uint64_t data = 0;
    for (std::size_t i = 0; i < Block; i += 16) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        __m128i end = _mm_cmpeq_epi8(v, lfOrEod);
        __m128i hit =
            _mm_or_si128(_mm_cmpeq_epi8(_mm_or_si128(v, bit4), lfOrEod), _mm_cmpeq_epi8(v, cr));
        lines |= std::uint64_t{static_cast<std::uint32_t>(_mm_movemask_epi8(hit))} << i;
        data |= std::uint64_t{static_cast<std::uint32_t>(_mm_movemask_epi8(end))} << i;
    }
    ends = lines;
    return data;
#else
    std::uint64_t lines = 0;
    std::uint64_t data = 0;
    for (std::size_t i = 0; i < Block; ++i) {
        auto b = static_cast<unsigned char>(p[i]);
        if (b == '\n' || b == '\r' || b == EndOfData)
            lines |= std::uint64_t{1} << i;
        if (b == EndOfData)
            data |= std::uint64_t{1} << i;
    }
    ends = lines;
    return data;
#endif
}

#ifdef QUORBLE_AVX2
// The same with AVX2, 32 bytes at a time, for CPUs that have it.
__attribute__((target("avx2"))) inline std::uint64_t lineEndsInAvx2(const char* p,
                                                                    std::uint64_t& ends) {
    const __m256i bit4 = _mm256_set1_epi8(0x10);
    const __m256i lfOrEod = _mm256_set1_epi8(static_cast<char>(EndOfData));
    const __m256i cr = _mm256_set1_epi8('\r');
    std::uint64_t lines = 0;
    std::uint64_t data = 0;
    for (std::size_t i = 0; i < Block; i += 32) {
        __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
        __m256i end = _mm256_cmpeq_epi8(v, lfOrEod);
        __m256i hit = _mm256_or_si256(_mm256_cmpeq_epi8(_mm256_or_si256(v, bit4), lfOrEod),
                                      _mm256_cmpeq_epi8(v, cr));
        lines |= std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(hit))} << i;
        data |= std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(end))} << i;
    }
    ends = lines;
    return data;
}

bool avx2Allowed = __builtin_cpu_supports("avx2");
#endif

// The positions in a block where a line of at least `shortest` bytes begins, among the
// lines that begin after a line end of the block: a run of `shortest` bytes that are not
// line ends shows as a bit that survives ANDing the mask with itself shifted by 1 to
// `shortest` - 1. Past the end of the data the mask has no line ends, which can only add
// positions, never lose one.
std::uint64_t longLineStarts(std::uint64_t ends, std::size_t shortest) {
    if (shortest > Block)
        return 0;
    std::uint64_t runs = ~ends;
    std::size_t covered = 1;
    while (covered * 2 <= shortest) { // a fixed number of steps: no branch on the data
        runs &= runs >> covered;
        covered *= 2;
    }
    if (covered < shortest)
        runs &= runs >> (shortest - covered);
    return runs & (ends << 1);
}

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

// Where the search for line ends stands in the buffer.
struct Scan {
    std::size_t pos;       // where the next line starts
    std::size_t block;     // the block `ends` describes
    std::size_t nextBlock; // the next block to search
    std::uint64_t ends;    // the line ends of `block` not yet reached
    bool ended;            // the byte 26 was reached
};

// Walks the lines that end in the buffer `data` of `end` bytes until one is accepted
// (true, `word` set) or the buffer has no line end left. `SkipShort` (MinLength above 1)
// adds the skipping of blocks of short lines; the loop without it stays lean.
template <bool SkipShort, std::uint64_t (*LineEnds)(const char*, std::uint64_t&)>
[[gnu::always_inline]] inline bool scanLines(const char* data, std::size_t end, Scan& scan,
                                             LengthFilter filter, std::size_t limit,
                                             std::size_t shortest, std::string_view& word) {
    std::size_t pos = scan.pos;
    std::size_t block = scan.block;
    std::size_t nextBlock = scan.nextBlock;
    std::uint64_t ends = scan.ends;
    bool ended = false;
    bool found = false;
    // Lines of the block after the first that may be long enough; all of them unless
    // `SkipShort`.
    std::uint64_t longStarts = ~std::uint64_t{0};
    for (;;) {
        while (ends == 0 && nextBlock < end) {
            block = nextBlock;
            nextBlock += Block;
            std::uint64_t dataEnd = LineEnds(data + block, ends);
            if (end - block < Block)
                ends &= (std::uint64_t{1} << (end - block)) - 1;
            if constexpr (SkipShort) {
                longStarts = dataEnd == 0 ? longLineStarts(ends, shortest) : ~std::uint64_t{0};
                // A block where every line that ends in it is shorter than the minimum is
                // passed over whole, without a branch per line: its first line (begun at
                // pos, perhaps in an earlier block) and the lines that begin after its
                // line ends and end in it.
                if (ends != 0 && longStarts == 0 &&
                    block + static_cast<std::size_t>(std::countr_zero(ends)) - pos < shortest) {
                    pos = block + Block - static_cast<std::size_t>(std::countl_zero(ends));
                    ends = 0;
                }
            }
        }
        if (ends == 0)
            break;
        std::size_t at = block + static_cast<std::size_t>(std::countr_zero(ends));
        ends &= ends - 1;
        std::size_t start = pos;
        pos = at + 1;
        if constexpr (SkipShort) {
            // Lines that end later in this block and are shorter than the minimum are
            // passed over: the walk goes on at the next line that may be long enough, or
            // after the block's last line end. Never across a byte 26 (longStarts is then
            // all ones).
            std::uint64_t later = longStarts & ~((std::uint64_t{2} << (at - block)) - 1);
            if (ends != 0) {
                if (later == 0) {
                    pos = block + Block - static_cast<std::size_t>(std::countl_zero(ends));
                    ends = 0;
                } else {
                    auto next = static_cast<std::size_t>(std::countr_zero(later));
                    std::uint64_t before = (std::uint64_t{1} << next) - 1;
                    if ((ends & before) != 0) {
                        pos = block + next;
                        ends &= ~before;
                    }
                }
            }
        }
        if (static_cast<unsigned char>(data[at]) == EndOfData)
            ended = true; // its line ends before it, and nothing after it is read
        // A line has at least as many bytes as letters: one shorter than the minimum is
        // rejected unread. An empty line (between CR and LF, too) is skipped the same way.
        std::size_t length = at - start;
        if (length != 0 && length >= shortest) {
            std::size_t letters = 0;
            std::size_t owed = 0;
            if (countLetters(data + start, data + at, letters, owed, limit) &&
                filter.accepts(letters)) {
                word = std::string_view(data + start, length);
                found = true;
                break;
            }
        }
        if (ended)
            break;
    }
    scan = Scan{pos, block, nextBlock, ends, ended};
    return found;
}

// The walk over lines whole in the buffer, with the widest line-end search the CPU has.
bool scanBuffer(const char* data, std::size_t end, Scan& scan, LengthFilter filter,
                std::size_t limit, std::size_t shortest, std::string_view& word) {
    return shortest > 1
               ? scanLines<true, lineEndsIn>(data, end, scan, filter, limit, shortest, word)
               : scanLines<false, lineEndsIn>(data, end, scan, filter, limit, shortest, word);
}

#ifdef QUORBLE_AVX2
__attribute__((target("avx2"))) bool scanBufferAvx2(const char* data, std::size_t end, Scan& scan,
                                                    LengthFilter filter, std::size_t limit,
                                                    std::size_t shortest, std::string_view& word) {
    return shortest > 1
               ? scanLines<true, lineEndsInAvx2>(data, end, scan, filter, limit, shortest, word)
               : scanLines<false, lineEndsInAvx2>(data, end, scan, filter, limit, shortest, word);
}
#endif

} // namespace

void allowAvx2LineSearch(bool allowed) {
#ifdef QUORBLE_AVX2
    avx2Allowed = allowed && __builtin_cpu_supports("avx2");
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

std::string ioErrorMessage(int error) {
    switch (error) {
    case ENOENT:
        return "File not found";
    case EACCES:
    case EPERM:
    case EISDIR:
        return "Access denied";
    case ENOTDIR:
    case ENAMETOOLONG:
        return "Invalid filename";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    default:
        break;
    }
    std::string message = std::strerror(error);
    if (message.empty() || message.rfind("Unknown error", 0) == 0) {
        char text[48];
        std::snprintf(text, sizeof text, "Unknown Run-Time error : %03d", error);
        return text;
    }
    return message;
}

FilePtr openWordFile(const std::string& fileName, const std::vector<std::string>& folders) {
    errno = 0;
    if (FilePtr file{std::fopen(fileName.c_str(), "rb")})
        return file;
    if (errno != ENOENT)
        throw GameError(ioErrorMessage(errno));

    std::error_code ec;
    std::string detail = "The word file " + fileName + " is in none of these folders:\n" +
                         std::filesystem::current_path(ec).string();
    for (const std::string& folder : folders) {
        std::string path = (std::filesystem::path(folder) / fileName).string();
        errno = 0;
        if (FilePtr file{std::fopen(path.c_str(), "rb")})
            return file;
        if (errno != ENOENT && errno != ENOTDIR)
            throw GameError(ioErrorMessage(errno));
        detail += "\n" + folder;
    }
    throw GameError(ioErrorMessage(ENOENT), detail);
}

WordFileReader::WordFileReader(std::FILE* file) : file_(file), buffer_(BufferSize + Block) {
    // The buffer has a block to spare, so the last block is searched whole; what lies past
    // the data is masked off.
    refill();
    if (end_ >= 3 && std::memcmp(buffer_.data(), "\xEF\xBB\xBF", 3) == 0)
        pos_ = 3;
}

bool WordFileReader::refill() {
    pos_ = 0;
    nextBlock_ = 0;
    lineEnds_ = 0;
    errno = 0;
    end_ = std::fread(buffer_.data(), 1, BufferSize, file_);
    if (end_ == 0 && std::ferror(file_))
        throw GameError(ioErrorMessage(errno != 0 ? errno : EIO));
    return end_ > 0;
}

// The next line-end byte in the buffer, at or after pos_.
bool WordFileReader::findLineEnd(std::size_t& at) {
    while (lineEnds_ == 0) {
        if (nextBlock_ >= end_)
            return false;
        block_ = nextBlock_;
        nextBlock_ += Block;
        lineEndsIn(buffer_.data() + block_, lineEnds_);
        std::size_t valid = end_ - block_;
        if (valid < Block)
            lineEnds_ &= (std::uint64_t{1} << valid) - 1;
    }
    at = block_ + static_cast<std::size_t>(std::countr_zero(lineEnds_));
    lineEnds_ &= lineEnds_ - 1;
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
    const char* p = buffer_.data() + from;
    if (!countLetters(p, buffer_.data() + to, carriedLetters_, carriedOwed_, limit)) {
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
    while (!ended_) {
        std::size_t at = 0;
        if (carrying_) {
            // The rest of a line begun in an earlier buffer.
            if (!findLineEnd(at)) {
                carry(pos_, end_, limit);
                if (!refill()) {
                    ended_ = true; // the last line has no line end
                    return takeCarried(word, filter);
                }
                continue;
            }
            std::size_t start = pos_;
            pos_ = at + 1;
            ended_ = static_cast<unsigned char>(buffer_[at]) == EndOfData;
            carry(start, at, limit);
            if (takeCarried(word, filter))
                return true;
            continue;
        }

        // Lines that lie whole in the buffer.
        Scan scan{pos_, block_, nextBlock_, lineEnds_, ended_};
#ifdef QUORBLE_AVX2
        bool found = avx2Allowed
                         ? scanBufferAvx2(buffer_.data(), end_, scan, filter, limit, shortest, word)
                         : scanBuffer(buffer_.data(), end_, scan, filter, limit, shortest, word);
#else
        bool found = scanBuffer(buffer_.data(), end_, scan, filter, limit, shortest, word);
#endif
        pos_ = scan.pos;
        block_ = scan.block;
        nextBlock_ = scan.nextBlock;
        lineEnds_ = scan.ends;
        ended_ = scan.ended;
        if (found)
            return true;
        if (ended_)
            return false;
        // No line end left in the buffer: the line goes on in the next one.
        if (pos_ < end_)
            carry(pos_, end_, limit);
        if (!refill()) {
            ended_ = true;
            return takeCarried(word, filter);
        }
    }
    return false;
}

void ReadWordFile(std::FILE* file, WordTable& list, std::uint16_t& count, LengthFilter filter) {
    WordFileReader reader(file);
    std::string_view word;
    while (count < WordListSize && reader.nextWord(word, filter)) {
        ++count;
        list[count].assign(word);
    }
}

} // namespace quorble
