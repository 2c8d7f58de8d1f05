/*
 * Pins how LinieTekstu splits raw bytes into lines: CR LF and LF both end one, while other CRs
 * stay text.
 */
#include "common/linie_tekstu.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace {

TEST(LinieTekstu, LinesEndWithCrLfOrLf) {
    const std::string t = "A\r\nB\nC\r\rD";
    const auto linie = LinieTekstu(std::span(reinterpret_cast<const std::uint8_t*>(t.data()), t.size()));
    ASSERT_EQ(linie.size(), 3u);
    EXPECT_EQ(linie[0], "A");
    EXPECT_EQ(linie[1], "B");
    EXPECT_EQ(linie[2], "C\r\rD");
}

} // namespace
