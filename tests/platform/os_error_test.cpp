/*
 * Checks that os_error_text gives the system's message followed by the number, for an errno value
 * and a std::error_code.
 */
#include "platform/os_error.h"

#include <cerrno>

#include <gtest/gtest.h>

namespace quillmar::platform {
namespace {

TEST(OsErrorTest, MessageThenCode) {
    EXPECT_EQ(os_error_text(ENOENT), "No such file or directory (os error 2)");
    EXPECT_EQ(os_error_text(std::make_error_code(std::errc::not_a_directory)), "Not a directory (os error 20)");
}

} // namespace
} // namespace quillmar::platform
