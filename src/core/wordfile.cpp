// Word files: one word per line, read as a stream through a fixed buffer.
//
// - A line ends at LF, at CR, or at CR LF. Empty lines are skipped wherever they stand,
//   so CR LF needs no rule of its own: the LF after a CR ends an empty line.
// - The byte 26 ends the data: its line ends just before it, and nothing after is read.
// - A UTF-8 byte-order mark at the very start of the file is no part of the first word.
// - A file that starts with a UTF-16 byte-order mark (little- or big-endian) is UTF-16, as
//   Windows Notepad saves "Unicode": it is turned into UTF-8 as it is read, and its lines
//   follow the same rules from there on.
// - A line longer than LongestLine bytes is no word and is never kept, so no file, however
//   long its lines, makes the game hold more than the buffer and one line.
// - A line holding a control character (bytes 0 to 31 and 127: NUL, tab, escape, delete)
//   is no word: the word field and a screen reader would show it cut short or garbled.
// - A line holding the replacement character U+FFFD is no word: it stands for a character
//   lost (a UTF-16 surrogate without its partner, an odd last byte), which nobody can type.
// - A byte-order mark inside the file (U+FEFF, as where two files were joined) is no part of
//   a word: it is invisible, and no key types it.
// - A line that is not UTF-8 is read as Windows-1252; accents written decomposed are
//   composed. The length filter then counts the letters of what is stored.
// - The table takes at most 1000 words; the file is still opened when it is full, and
//   reading stops as soon as it is, since no later line could be drawn.
// - A file larger than LargestFile is refused before any of it is read: no word list comes
//   near it, and reading one so large would keep the window from answering.

#include "wordfile.h"

#include "composition.h"
#include "errors.h"
#include "letters.h"
#include "texts.h"
#include "utf16.h"
#include "utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace quorble {

namespace {

constexpr std::size_t BufferSize = 64 * 1024;
constexpr std::size_t LongestLine = 4096; // bytes; a longer line is no word
// The largest word lists there are, whole dictionaries of a language, take a few MB (6.8 MB
// for the largest English one Debian ships), twice that saved as UTF-16; a list of 1000
// words takes a few KB. 64 MB leaves room for any of them, and a file of that size, of the
// slowest kind to read, still loads in a fraction of a second.
constexpr std::uint64_t LargestFile = std::uint64_t{64} << 20;
constexpr char EndOfData = 26;
constexpr std::size_t FoldersNamed = 20; // in the message of a word file found nowhere
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";
constexpr std::string_view Utf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view Utf16BigEndianMark = "\xFE\xFF";

// A line of the file, whether all its bytes are ASCII and whether one is a control
// character (told by the walk that finds its end, so the usual line is looked at once).
struct Line {
    std::string_view text;
    bool ascii = true;
    bool control = false;
};

// The non-empty lines of a file, each at most LongestLine bytes long, valid until the next.
class LineReader {
public:
    explicit LineReader(ByteFile& file) : file_(file) {
        // The first bytes tell what the file is: a mark is no part of the text.
        char head[3];
        std::size_t got = 0;
        for (std::size_t n = 1; got < sizeof head && n > 0; got += n)
            n = file_.read(head + got, sizeof head - got);
        const std::string_view start(head, got);
        if (start.starts_with(Utf16LittleEndianMark) || start.starts_with(Utf16BigEndianMark)) {
            utf16_.emplace(start.starts_with(Utf16BigEndianMark));
            utf16_->decode(head + 2, got - 2, buffer_.data()); // half a character at most
        } else if (!start.starts_with(ByteOrderMark)) {
            std::memcpy(buffer_.data(), head, got);
            end_ = got;
        }
        fill();
    }

    bool next(Line& line) {
        while (!ended_) {
            std::size_t at = lineEnd(line.ascii, line.control);
            if (at == end_) {
                // The line goes on past the buffer: keep it for the next read while it may
                // still be a word, and drop what is read of it once it cannot.
                if (end_ - pos_ > LongestLine) {
                    tooLong_ = true;
                    pos_ = end_;
                }
                if (!fill()) {
                    ended_ = true;
                    return take(pos_, end_, line);
                }
                continue;
            }
            std::size_t start = pos_;
            pos_ = at + 1;
            ended_ = buffer_[at] == EndOfData;
            if (take(start, at, line))
                return true;
        }
        return false;
    }

private:
    // The line from `start` to `end`, unless it is empty or too long; the next line starts
    // afresh.
    bool take(std::size_t start, std::size_t end, Line& line) {
        bool word = !tooLong_ && end > start && end - start <= LongestLine;
        tooLong_ = false;
        line.text = std::string_view(buffer_.data() + start, end - start);
        return word;
    }

    // Moves the bytes not yet taken to the front and reads more behind them; false when
    // nothing more came.
    bool fill() {
        std::memmove(buffer_.data(), buffer_.data() + pos_, end_ - pos_);
        end_ -= pos_;
        pos_ = 0;
        std::size_t got = utf16_ ? readUtf16(buffer_.size() - end_)
                                 : file_.read(buffer_.data() + end_, buffer_.size() - end_);
        end_ += got;
        return got > 0;
    }

    // Reads UTF-16 and puts its UTF-8 behind end_, at most `room` bytes of it (always far
    // more than a character takes: the line in the buffer is at most LongestLine).
    std::size_t readUtf16(std::size_t room) {
        for (;;) {
            std::size_t want =
                room < Utf16Decoder::outputFor(0) ? 0 : (room - Utf16Decoder::outputFor(0)) / 3 * 2;
            want = std::min(want, raw_.size());
            std::size_t got = want == 0 ? 0 : file_.read(raw_.data(), want);
            char* out = buffer_.data() + end_;
            std::size_t made =
                got == 0 ? utf16_->finish(out) : utf16_->decode(raw_.data(), got, out);
            // A piece that ended in the middle of a character made nothing yet: read on.
            if (made > 0 || got == 0)
                return made;
        }
    }

    // Where the line from pos_ ends: the first LF, CR or byte 26, or end_; whether every
    // byte before it is below 128; and whether one is a control character. A plain walk:
    // word lines are a few bytes long, too short for a library search to pay its way.
    std::size_t lineEnd(bool& ascii, bool& control) const {
        unsigned char seen = 0;
        control = false;
        std::size_t at = pos_;
        for (; at < end_; ++at) {
            const auto c = static_cast<unsigned char>(buffer_[at]);
            if (c < 0x20) {
                if (c == '\n' || c == '\r' || c == EndOfData)
                    break;
                control = true;
            } else if (c == 0x7F) {
                control = true;
            }
            seen |= c;
        }
        ascii = seen < 0x80;
        return at;
    }

    // UTF-16 is read in pieces of RawSize bytes, which give at most 1.5 times as much UTF-8.
    static constexpr std::size_t RawSize = BufferSize / 2;

    ByteFile& file_;
    std::array<char, BufferSize> buffer_; // lives on the stack of the load
    std::optional<Utf16Decoder> utf16_;   // set for a UTF-16 file
    std::array<char, RawSize> raw_;       // its bytes as read
    std::size_t pos_ = 0;                 // where the next line starts
    std::size_t end_ = 0;                 // bytes in the buffer
    bool tooLong_ = false;                // what is left of a line too long to be a word
    bool ended_ = false;                  // the data is used up, or the byte 26 reached
};

// A non-ASCII line, as UTF-8 without the byte-order marks inside it, in `out` where it
// had one; nothing when it holds a character lost in decoding.
std::optional<std::string_view> withoutMarks(std::string_view utf8, std::string& out) {
    if (utf8.find(ReplacementCharacter) != std::string_view::npos)
        return std::nullopt;
    if (utf8.find(ByteOrderMark) == std::string_view::npos)
        return utf8;
    out.clear();
    for (std::size_t at = 0, mark; at < utf8.size(); at = mark + ByteOrderMark.size()) {
        mark = std::min(utf8.find(ByteOrderMark, at), utf8.size());
        out.append(utf8.substr(at, mark - at));
    }
    return out;
}

// Past this many letters the filter's answer no longer changes.
std::size_t letterLimit(LengthFilter filter) {
    return static_cast<std::size_t>(filter.MaxLength == 0 ? filter.MinLength : filter.MaxLength);
}

// The size in the units Windows shows (1 KB = 1024 bytes), to the nearest tenth; rounded up
// where the nearest would read as no more than `limit`, though the size is above it.
Text sizeText(std::uint64_t bytes, std::uint64_t limit) {
    const char* const units[] = {QUORBLE_TEXT("Quorble", "%1 KB"), QUORBLE_TEXT("Quorble", "%1 MB"),
                                 QUORBLE_TEXT("Quorble", "%1 GB"),
                                 QUORBLE_TEXT("Quorble", "%1 TB")};
    std::size_t u = 0;
    std::uint64_t unit = 1024;
    while (u + 1 < std::size(units) && bytes >= unit * 1024) {
        unit *= 1024;
        ++u;
    }
    const std::uint64_t whole = bytes / unit * 10, part = bytes % unit * 10;
    std::uint64_t tenths = whole + (part + unit / 2) / unit;
    if (bytes > limit && tenths <= limit * 10 / unit)
        tenths = whole + (part + unit - 1) / unit;
    return {units[u], {name(std::to_string(tenths / 10) + "." + std::to_string(tenths % 10))}};
}

// `shown` names the file in the message as the player would find it: its name alone in the
// current directory, else its path; `path` is where it is.
[[noreturn]] void openFailed(int error, const std::string& shown, const std::string& path) {
    if (error == NotRegularFile)
        throw GameError(Text{QUORBLE_TEXT("Quorble", "%1 is not a regular file"), {name(shown)}},
                        Text{QUORBLE_TEXT("Quorble", "A word file must be a plain text file; a "
                                                     "FIFO, a socket or a device is never read.")});
    throw GameError(
        ioError(error),
        Text{QUORBLE_TEXT("Quorble", "The word file %1 could not be opened."), {name(path)}});
}

// Refuses a file that is too large to be a word list, before anything of it is read.
void checkSize(const ByteFile& file, const std::string& shown) {
    if (file.size() <= LargestFile)
        return;
    throw GameError(
        Text{QUORBLE_TEXT("Quorble", "%1 is too large for a word file (%2; at most %3 MB)"),
             {name(shown), sizeText(file.size(), LargestFile),
              name(std::to_string(LargestFile >> 20))}},
        Text{QUORBLE_TEXT("Quorble", "A word file holds one word a line, and the game takes at "
                                     "most %1 words from its files."),
             {name(std::to_string(WordListSize))}});
}

// Opens `path` into `file`. False when it is not there, or when its folder cannot be
// searched (then `why` says why); a file that is there but cannot be opened or is too
// large ends the search, and so does a failure of the game's own (too many open files).
bool openIn(ByteFile& file, const std::string& path, const std::string& shown,
            const std::string& fullPath, Text& why) {
    const int error = file.open(path);
    if (error == 0) {
        checkSize(file, shown);
        return true;
    }
    if (error == ENOENT)
        return false;
    const int lookup = lookUp(path);
    if (lookup == 0 || lookup == ENOENT)
        openFailed(error, shown, fullPath);
    why = ioError(lookup);
    return false;
}

} // namespace

bool LengthFilter::accepts(std::size_t letters) const {
    auto min = static_cast<std::size_t>(MinLength);
    if (MaxLength == 0)
        return letters >= min;
    return letters >= min && letters <= static_cast<std::size_t>(MaxLength);
}

std::string wordFileName(char language, char wordClass) {
    return std::string{language} + "_" + wordClass + ".txt";
}

ByteFile openWordFile(const std::string& fileName, const std::vector<std::string>& folders) {
    // Every folder is tried: one that cannot be searched (access denied, a name too long,
    // not a folder, a loop of links) is passed over, and named with its reason at the end.
    // The dialog names the first of them and counts the rest: the environment may list
    // thousands, and a box that names them all would keep the window from answering.
    Text detail{QUORBLE_TEXT("Quorble", "The word file %1 is in none of these folders:"),
                {name(fileName)}};
    std::uint64_t unnamed = 0;
    auto passedOver = [&](const std::string& folder, const Text& why) {
        if (detail.lines.size() >= FoldersNamed)
            ++unnamed;
        else if (why.empty())
            detail.lines.push_back(name(folder));
        else
            detail.lines.push_back(Text{QUORBLE_TEXT("Quorble", "%1 (%2)"), {name(folder), why}});
    };
    ByteFile file;
    Text why;
    const std::string here = currentDirectory();
    if (openIn(file, fileName, fileName, joinPath(here, fileName), why))
        return file;
    passedOver(here, why);
    for (const std::string& folder : folders) {
        why = {};
        const std::string path = joinPath(folder, fileName);
        if (openIn(file, path, path, path, why))
            return file;
        passedOver(folder, why);
    }
    if (unnamed > 0)
        detail.lines.push_back(Text{unnamed == 1 ? QUORBLE_TEXT("Quorble", "and %1 more folder")
                                                 : QUORBLE_TEXT("Quorble", "and %1 more folders"),
                                    {count(unnamed)}});
    throw GameError(ioError(ENOENT), std::move(detail));
}

void ReadWordFile(ByteFile& file, WordTable& list, std::uint16_t& count, LengthFilter filter) {
    LineReader lines(file);
    std::string converted, unmarked, composed; // reused from line to line
    Line line;
    const auto minLength = static_cast<std::size_t>(filter.MinLength);
    while (count < WordListSize && lines.next(line)) {
        if (line.control)
            continue;
        // No byte gives more than one letter, however the line is read: a line shorter
        // than the minimum is passed over unread.
        if (line.text.size() < minLength)
            continue;
        // An ASCII line is UTF-8 and has no accent to compose: the usual case.
        std::string_view word = line.text;
        if (!line.ascii) {
            const std::optional<std::string_view> text =
                withoutMarks(asUtf8(line.text, converted), unmarked);
            if (!text || text->empty())
                continue;
            word = composeAccents(*text, composed);
        }
        if (filter.accepts(LetterCount(word, letterLimit(filter))))
            list[++count].assign(word);
    }
}

} // namespace quorble
