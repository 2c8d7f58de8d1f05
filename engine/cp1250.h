#pragma once
// Code page 1250, the 8-bit encoding of every text the game shows, and UTF-8, the encoding of
// our source files and of the platform. Literals are converted at compile time:
//
//     constexpr auto kTitle = "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"_cp1250;   // CP1250 bytes
//     std::string s = kTitle.str();
//
// Runtime conversions take any input: an unmappable character becomes '?', a broken UTF-8
// sequence becomes one '?' per bad byte.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace cp1250 {

// Unicode code points of the bytes 0x80..0xFF. The five bytes the code page leaves unassigned
// (0x81, 0x83, 0x88, 0x90, 0x98) stand for the C1 control with the same number, so every byte
// survives a round trip.
inline constexpr std::array<char32_t, 128> kHighHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // F8
};

// The code point of one CP1250 byte.
constexpr char32_t ToUnicode(unsigned char byte) {
    return byte < 0x80 ? static_cast<char32_t>(byte) : kHighHalf[byte - 0x80u];
}

// The CP1250 byte of a code point; false when the code page has no such character.
constexpr bool FromUnicode(char32_t cp, unsigned char& byte) {
    if (cp < 0x80) {
        byte = static_cast<unsigned char>(cp);
        return true;
    }
    for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
        if (kHighHalf[i] == cp) {
            byte = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

// Decodes one UTF-8 sequence starting at s[pos]. On success returns its length (1..4) and the
// code point; on a broken sequence returns 0.
constexpr std::size_t DecodeUtf8(std::string_view s, std::size_t pos, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[pos]);
    std::size_t len = 0;
    char32_t value = 0;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    } else if ((b0 & 0xE0u) == 0xC0u) {
        len = 2;
        value = b0 & 0x1Fu;
    } else if ((b0 & 0xF0u) == 0xE0u) {
        len = 3;
        value = b0 & 0x0Fu;
    } else if ((b0 & 0xF8u) == 0xF0u) {
        len = 4;
        value = b0 & 0x07u;
    } else {
        return 0;
    }
    if (s.size() - pos < len) return 0;
    for (std::size_t i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0u) != 0x80u) return 0;
        value = (value << 6) | (b & 0x3Fu);
    }
    // Overlong forms, surrogates and values past Unicode are broken sequences.
    constexpr char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kMinimum[len] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    cp = value;
    return len;
}

// A compile-time UTF-8 string literal, the parameter of the _cp1250 literal operator.
template <std::size_t N> struct Utf8Literal {
    char data[N]{};
    consteval Utf8Literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i)
            data[i] = s[i];
    }
};

// A CP1250 text made at compile time; at most N − 1 bytes.
template <std::size_t N> struct Text {
    std::array<char, N> bytes{};
    std::size_t length = 0;

    constexpr std::string_view view() const { return {bytes.data(), length}; }
    std::string str() const { return std::string(view()); }
    constexpr operator std::string_view() const { return view(); }
    constexpr std::size_t size() const { return length; }
};

// Converts a UTF-8 literal; a character outside the code page or a broken sequence is a
// compile-time error (the throw cannot be evaluated in a constant expression).
template <std::size_t N> consteval Text<N> FromUtf8Literal(const Utf8Literal<N>& lit) {
    Text<N> out;
    const std::string_view s(lit.data, N - 1);
    std::size_t pos = 0;
    while (pos < s.size()) {
        char32_t cp = 0;
        const std::size_t len = DecodeUtf8(s, pos, cp);
        if (len == 0) throw "broken UTF-8 in a game text literal";
        unsigned char byte = 0;
        if (!FromUnicode(cp, byte)) throw "a character outside code page 1250 in a game text literal";
        out.bytes[out.length++] = static_cast<char>(byte);
        pos += len;
    }
    return out;
}

} // namespace cp1250

// "ŻÓŁW"_cp1250: the CP1250 bytes of a UTF-8 literal, made at compile time.
template <cp1250::Utf8Literal L> consteval auto operator""_cp1250() {
    return cp1250::FromUtf8Literal(L);
}

std::string Utf8ToCp1250(std::string_view utf8);
std::string Cp1250ToUtf8(std::string_view cp1250Text);
