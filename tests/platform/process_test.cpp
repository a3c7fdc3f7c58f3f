/*
 * Checks that a detached program really starts with its arguments, that a missing one is reported
 * to the caller at once, and that the running program can name itself.
 */
#include "platform/process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "support/temp_dir.h"

namespace quillmar::platform {
namespace {

TEST(ProcessTest, StartsProgramWithItsArguments) {
    quillmar::testing::TempDir dir;
    auto marker = dir.path() / "ran";
    ASSERT_TRUE(start_detached("touch", {marker.string()}).ok());
    // The start does not wait for the program to finish, so the marker file is polled for about
    // two seconds, 200 times 10 ms.
    for (int i = 0; i < 200 && !std::filesystem::exists(marker); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(std::filesystem::exists(marker));
}

TEST(ProcessTest, MissingProgramFailsWithSystemText) {
    auto started = start_detached("quillmar-no-such-program", {});
    ASSERT_FALSE(started.ok());
    EXPECT_EQ(started.error(), "No such file or directory (os error 2)");
}

TEST(ProcessTest, CurrentProgramIsThisTestWithItsArguments) {
    auto program = current_program();
    ASSERT_TRUE(program.ok()) << program.error();
    EXPECT_EQ(std::filesystem::path(program.value().executable).filename(), "platform_tests");
    const auto argv = ::testing::internal::GetArgvs();
    // The first entry of argv is the program itself, which is reported separately as the
    // executable.
    EXPECT_EQ(program.value().arguments, std::vector<std::string>(argv.begin() + 1, argv.end()));
}

} // namespace
} // namespace quillmar::platform
