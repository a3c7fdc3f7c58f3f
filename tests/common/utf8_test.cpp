/*
 * Fixes which byte sequences count as UTF-8 and how others are displayed: each ill-formed byte and
 * each NUL becomes U+FFFD, the bytes EF BF BD.
 */
#include "common/utf8.h"

#include <gtest/gtest.h>

namespace quillmar {
namespace {

TEST(Utf8Test, ValidatesAndReplacesIllFormedBytes) {
    EXPECT_TRUE(is_valid_utf8("caf\xC3\xA9"));
    EXPECT_FALSE(is_valid_utf8("caf\xC3"));
    EXPECT_TRUE(is_valid_utf8(std::string_view("a\0\xC3\xA9", 4)));
    // The literal is split because b is a hex digit and would be read as part of the escape.
    EXPECT_EQ(to_display_text("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
}

TEST(Utf8Test, RefusesOverlongSurrogateAndOutOfRangeForms) {
    // Valid edges: U+10FFFF is the last code point, U+D7FF the last before the surrogates, U+0800
    // the first to need three bytes.
    EXPECT_TRUE(is_valid_utf8("\xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF \xED\x9F\xBF \xE0\xA0\x80"));
    // For example, C0 AF is an overlong slash, ED A0 80 is the surrogate U+D800, and F4 90 80 80
    // would be U+110000.
    for (const char* bad : {"\xC0\xAF", "\xC1\xBF", "\xE0\x9F\xBF", "\xED\xA0\x80", "\xF0\x8F\xBF\xBF",
                            "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\x80", "\xE2\x82", "\xE2\x82z"}) {
        EXPECT_FALSE(is_valid_utf8(bad)) << ::testing::PrintToString(std::string(bad));
    }
}

TEST(Utf8Test, DisplayTextReplacesEachBadByteAndEachNul) {
    const std::string replacement = "\xEF\xBF\xBD";
    EXPECT_EQ(to_display_text(std::string_view("a\0b", 3)), "a" + replacement + "b");
    EXPECT_EQ(to_display_text("\xE2\x82z"), replacement + replacement + "z");
    EXPECT_EQ(to_display_text("\xED\xA0\x80"), replacement + replacement + replacement);
    EXPECT_EQ(to_display_text("\xE2\x82\xAC"), "\xE2\x82\xAC");
}

} // namespace
} // namespace quillmar
