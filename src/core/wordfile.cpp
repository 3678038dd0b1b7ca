// Word files: one word per line, read as a stream through a fixed buffer.
//
// - A line ends at LF, at CR, or at CR LF. Empty lines are skipped wherever they stand,
//   so CR LF needs no rule of its own: the LF after a CR ends an empty line.
// - The byte 26 ends the data: its line ends just before it, and nothing after is read.
// - A UTF-8 byte-order mark at the very start of the file is no part of the first word.
// - A line longer than LongestLine bytes is no word and is never kept, so no file, however
//   long its lines, makes the game hold more than the buffer and one line.
// - A line that is not UTF-8 is read as Windows-1252; accents written decomposed are
//   composed. The length filter then counts the letters of what is stored.
// - The table takes at most 1000 words; the file is still opened when it is full.

#include "wordfile.h"

#include "composition.h"
#include "errors.h"
#include "letters.h"
#include "utf8.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace quorble {

namespace {

constexpr std::size_t BufferSize = 64 * 1024;
constexpr std::size_t LongestLine = 4096; // bytes; a longer line is no word
constexpr char EndOfData = 26;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// A line of the file, and whether all its bytes are ASCII (told by the walk that finds its
// end, so the usual line is looked at once).
struct Line {
    std::string_view text;
    bool ascii = true;
};

// The non-empty lines of a file, each at most LongestLine bytes long, valid until the next.
class LineReader {
public:
    explicit LineReader(ByteFile& file) : file_(file) {
        fill();
        if (std::string_view(buffer_.data(), end_).starts_with(ByteOrderMark))
            pos_ = ByteOrderMark.size();
    }

    bool next(Line& line) {
        while (!ended_) {
            std::size_t at = lineEnd(line.ascii);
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
        std::size_t got = file_.read(buffer_.data() + end_, buffer_.size() - end_);
        end_ += got;
        return got > 0;
    }

    // Where the line from pos_ ends: the first LF, CR or byte 26, or end_; and whether
    // every byte before it is below 128. A plain walk: word lines are a few bytes long, too
    // short for a library search to pay its way.
    std::size_t lineEnd(bool& ascii) const {
        unsigned char seen = 0;
        std::size_t at = pos_;
        for (; at < end_; ++at) {
            char c = buffer_[at];
            if (c == '\n' || c == '\r' || c == EndOfData)
                break;
            seen |= static_cast<unsigned char>(c);
        }
        ascii = seen < 0x80;
        return at;
    }

    ByteFile& file_;
    std::array<char, BufferSize> buffer_; // lives on the stack of the load
    std::size_t pos_ = 0;                 // where the next line starts
    std::size_t end_ = 0;                 // bytes in the buffer
    bool tooLong_ = false;                // what is left of a line too long to be a word
    bool ended_ = false;                  // the data is used up, or the byte 26 reached
};

// Past this many letters the filter's answer no longer changes.
std::size_t letterLimit(LengthFilter filter) {
    return static_cast<std::size_t>(filter.MaxLength == 0 ? filter.MinLength : filter.MaxLength);
}

[[noreturn]] void openFailed(int error, const std::string& path) {
    if (error == NotRegularFile)
        throw GameError(Text{QUORBLE_TEXT("Quorble", "%1 is not a regular file"), {path}},
                        Text{QUORBLE_TEXT("Quorble", "A word file must be a plain text file; a "
                                                     "FIFO, a socket or a device is never read."),
                             {}});
    throw GameError(ioError(error));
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
    ByteFile file;
    int error = file.open(fileName);
    if (error == 0)
        return file;
    if (error != ENOENT)
        openFailed(error, fileName);

    std::string searched = currentDirectory();
    for (const std::string& folder : folders) {
        std::string path = joinPath(folder, fileName);
        error = file.open(path);
        if (error == 0)
            return file;
        if (error != ENOENT && error != ENOTDIR)
            openFailed(error, path);
        searched += "\n" + folder;
    }
    throw GameError(
        ioError(ENOENT),
        Text{QUORBLE_TEXT("Quorble", "The word file %1 is in none of these folders:\n%2"),
             {fileName, searched}});
}

void ReadWordFile(ByteFile& file, WordTable& list, std::uint16_t& count, LengthFilter filter) {
    LineReader lines(file);
    std::string converted, composed; // reused from line to line
    Line line;
    const auto minLength = static_cast<std::size_t>(filter.MinLength);
    while (count < WordListSize && lines.next(line)) {
        // No byte gives more than one letter, however the line is read: a line shorter
        // than the minimum is passed over unread.
        if (line.text.size() < minLength)
            continue;
        // An ASCII line is UTF-8 and has no accent to compose: the usual case.
        std::string_view word =
            line.ascii ? line.text : composeAccents(asUtf8(line.text, converted), composed);
        if (filter.accepts(LetterCount(word, letterLimit(filter))))
            list[++count].assign(word);
    }
}

} // namespace quorble
