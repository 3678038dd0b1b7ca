#include "wordfile.h"

#include "errors.h"
#include "letters.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>

namespace quorble {

namespace {

constexpr std::size_t BufferSize = 64 * 1024;
constexpr int EndOfData = 26;

bool isLineBreak(unsigned char b) {
    return b == '\n' || b == '\r' || b == EndOfData;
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

WordFileReader::WordFileReader(std::FILE* file) : file_(file), buffer_(BufferSize) {
    refill();
    if (end_ >= 3 && std::memcmp(buffer_.data(), "\xEF\xBB\xBF", 3) == 0)
        pos_ = 3;
}

void WordFileReader::refill() {
    if (pos_ < end_ || eof_)
        return;
    pos_ = 0;
    errno = 0;
    end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    if (end_ == 0) {
        if (std::ferror(file_))
            throw GameError(ioErrorMessage(errno != 0 ? errno : EIO));
        eof_ = true;
    }
}

int WordFileReader::peek() {
    refill();
    return pos_ < end_ ? static_cast<unsigned char>(buffer_[pos_]) : EOF;
}

bool WordFileReader::next(Line& line, std::size_t letterLimit) {
    int first = peek();
    if (first == EOF || first == EndOfData)
        return false;

    line_.clear();
    std::size_t letters = 0;
    std::size_t continuation = 0; // bytes still owed to a multi-byte character
    bool tooLong = false;
    for (;;) {
        refill();
        if (pos_ == end_)
            break;
        const char* data = buffer_.data();
        std::size_t p = pos_;
        if (!tooLong) {
            for (; p < end_; ++p) {
                auto b = static_cast<unsigned char>(data[p]);
                if (isLineBreak(b))
                    break;
                if (continuation > 0) {
                    --continuation;
                    continue;
                }
                continuation = charWidth(b) - 1;
                if (b >= 128 || IsAsciiLetter(b)) {
                    if (++letters > letterLimit) {
                        tooLong = true;
                        break;
                    }
                }
            }
            if (!tooLong)
                line_.append(data + pos_, p - pos_);
        }
        if (tooLong)
            while (p < end_ && !isLineBreak(static_cast<unsigned char>(data[p])))
                ++p;
        pos_ = p;
        if (p < end_)
            break;
    }

    // Consume the line end: LF, CR LF or a lone CR; the byte 26 stays to end the data.
    int end = peek();
    if (end == '\n') {
        ++pos_;
    } else if (end == '\r') {
        ++pos_;
        if (peek() == '\n')
            ++pos_;
    }

    line.tooLong = tooLong;
    line.letters = letters;
    line.text = tooLong ? std::string_view{} : std::string_view{line_};
    return true;
}

void ReadWordFile(std::FILE* file, WordTable& list, std::uint16_t& count, LengthFilter filter) {
    WordFileReader reader(file);
    std::size_t limit = filter.MaxLength > 0 ? static_cast<std::size_t>(filter.MaxLength)
                                             : std::numeric_limits<std::size_t>::max();
    WordFileReader::Line line;
    while (count < WordListSize && reader.next(line, limit)) {
        if (line.tooLong || line.text.empty() || !filter.accepts(line.letters))
            continue;
        ++count;
        list[count] = std::string(line.text);
    }
}

} // namespace quorble
