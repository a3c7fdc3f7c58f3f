#include "common/utf8.h"

#include <gtest/gtest.h>

namespace quillmar {
namespace {

TEST(Utf8Test, ValidatesAndReplacesIllFormedBytes) {
    EXPECT_TRUE(is_valid_utf8("caf\xC3\xA9"));
    EXPECT_FALSE(is_valid_utf8("caf\xC3"));
    EXPECT_TRUE(is_valid_utf8(std::string_view("a\0\xC3\xA9", 4)));
    EXPECT_EQ(to_display_text("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
}

} // namespace
} // namespace quillmar
