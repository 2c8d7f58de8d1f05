/*
 * Converts text between UTF-8 and code page 1250 at run time, one character at a time, with the
 * decoder and the table lookups of the header.
 */
#include "engine/cp1250.h"

std::string Utf8ToCp1250(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        const std::size_t len = cp1250::DecodeUtf8(utf8, pos, cp);
        if (len == 0) {
            // Skipping a single byte, not a whole sequence, lets decoding pick up again at the
            // next good character.
            out.push_back('?');
            ++pos;
            continue;
        }
        unsigned char byte = 0;
        out.push_back(cp1250::FromUnicode(cp, byte) ? static_cast<char>(byte) : '?');
        pos += len;
    }
    return out;
}

std::string Cp1250ToUtf8(std::string_view cp1250Text) {
    std::string out;
    out.reserve(cp1250Text.size() * 2);
    for (const char c : cp1250Text) {
        const char32_t cp = cp1250::ToUnicode(static_cast<unsigned char>(c));
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            // Two bytes hold 11 bits: 0x0141 becomes 0xC5 0x81.
            out.push_back(static_cast<char>(0xC0u | (cp >> 6)));
            out.push_back(static_cast<char>(0x80u | (cp & 0x3Fu)));
        } else {
            // No table entry passes 0xFFFF, so three bytes are enough.
            out.push_back(static_cast<char>(0xE0u | (cp >> 12)));
            out.push_back(static_cast<char>(0x80u | ((cp >> 6) & 0x3Fu)));
            out.push_back(static_cast<char>(0x80u | (cp & 0x3Fu)));
        }
    }
    return out;
}
