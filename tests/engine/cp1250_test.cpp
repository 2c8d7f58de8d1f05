/*
 * Checks the conversion between UTF-8 and Windows-1250 in both directions, what replaces input
 * that cannot be converted, and the literal suffix that converts during compilation. The run-time
 * functions serve as the reference for the literal.
 */
#include "engine/cp1250.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Pair {
    const char* utf8;
    unsigned char byte;
};

// The Polish letters and a few neighbours from every part of the upper half.
constexpr Pair kLetters[] = {
    {"Ą", 0xA5}, {"Ć", 0xC6}, {"Ę", 0xCA}, {"Ł", 0xA3}, {"Ń", 0xD1}, {"Ó", 0xD3},
    {"Ś", 0x8C}, {"Ź", 0x8F}, {"Ż", 0xAF}, {"ą", 0xB9}, {"ć", 0xE6}, {"ę", 0xEA},
    {"ł", 0xB3}, {"ń", 0xF1}, {"ó", 0xF3}, {"ś", 0x9C}, {"ź", 0x9F}, {"ż", 0xBF},
    {"€", 0x80}, {"„", 0x84}, {"Š", 0x8A}, {"ß", 0xDF}, {"˙", 0xFF}, {"\u00A0", 0xA0},
};

TEST(Cp1250, PolishLettersConvertBothWays) {
    for (const Pair& p : kLetters) {
        SCOPED_TRACE(p.utf8);
        const std::string byte(1, static_cast<char>(p.byte));
        EXPECT_EQ(Utf8ToCp1250(p.utf8), byte);
        EXPECT_EQ(Cp1250ToUtf8(byte), p.utf8);
    }
}

TEST(Cp1250, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    // Zero is left out. The bytes to which the code page assigns no character, such as 0x81, are
    // included and must come back unchanged too.
    for (int b = 1; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(all)), all);
}

// A well-formed character outside the code page gives one mark however many bytes it has; a
// malformed sequence gives one mark for each byte.
TEST(Cp1250, UnmappableAndBrokenInputBecomesQuestionMarks) {
    EXPECT_EQ(Utf8ToCp1250("A\u4E2DB"), "A?B");         // a character outside the code page
    EXPECT_EQ(Utf8ToCp1250("A\xC5"), "A?");             // cut short
    EXPECT_EQ(Utf8ToCp1250("\xC0\xAF"), "??");          // overlong form of '/'
    EXPECT_EQ(Utf8ToCp1250("\xED\xA0\x80"), "???");     // a surrogate
    EXPECT_EQ(Utf8ToCp1250("\xF0\x9F\x98\x80!"), "?!"); // valid, but no such character
}

TEST(Cp1250, LiteralsAreConvertedAtCompileTime) {
    constexpr auto text = "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"_cp1250;
    // Each letter takes one byte after conversion, so the size counts characters, not UTF-8 bytes.
    static_assert(text.size() == 17);
    static_assert(static_cast<unsigned char>(text.view()[2]) == 0xAF);
    EXPECT_EQ(text.str(), Utf8ToCp1250("ZAŻÓŁĆ GĘŚLĄ JAŹŃ"));
    constexpr auto empty = ""_cp1250;
    static_assert(empty.size() == 0);
}

} // namespace
