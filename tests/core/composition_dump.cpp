// Prints what the reader makes of every ASCII letter followed by every combining accent,
// and of every byte from 80 to FF alone on a line, for check_composition.py to hold
// against Python's own Unicode data and codecs.

#include "composition.h"
#include "utf8.h"

#include <cstdio>
#include <string>

namespace {

void printHex(const std::string& text) {
    for (char c : text)
        std::printf("%02X", static_cast<unsigned char>(c));
    std::printf("\n");
}

} // namespace

int main() {
    for (char base = 'A'; base <= 'z'; ++base) {
        if (base > 'Z' && base < 'a')
            continue;
        for (char32_t accent = 0x300; accent <= 0x36F; ++accent) {
            std::string in(1, base);
            quorble::appendUtf8(in, accent);
            std::string out;
            std::printf("compose %c %04X ", base, static_cast<unsigned>(accent));
            printHex(std::string(quorble::composeAccents(in, out)));
        }
    }
    for (int b = 0x80; b <= 0xFF; ++b) {
        std::string in(1, static_cast<char>(b)), out;
        std::printf("byte %02X ", b);
        printHex(std::string(quorble::asUtf8(in, out)));
    }
}
