/*
 * Checks the permissions of files and folders the platform layer makes, how it reports missing
 * paths, and the umask a started program receives. The umask belongs to the whole process, so the
 * tests that change it save the old one and put it back.
 */
#include "platform/files.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/process.h"
#include "support/temp_dir.h"

namespace quillmar::platform {
namespace {

namespace fs = std::filesystem;

// Masking with 07777 drops the file type bits and keeps the permission, set-id and sticky bits, so
// a folder compares as plain 0700.
unsigned mode_of(const fs::path& path) {
    struct stat status{};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

TEST(FilesTest, MadeFilesAndFoldersAreTheUsersOnlyWhateverTheMask) {
    // A zero mask strips nothing, so the modes seen below come from the calls themselves and not
    // from a strict mask.
    const mode_t old_mask = ::umask(0);
    quillmar::testing::TempDir dir;
    ASSERT_TRUE(create_private_folders(dir.path() / "a" / "b").ok());
    ASSERT_TRUE(create_private(dir.path() / "a" / "value").ok());
    ASSERT_TRUE(open_for_append(dir.path() / "a" / "log").ok());
    auto temporary = create_temporary(dir.path() / "a", "set-", ".tmp");
    ::umask(old_mask);
    ASSERT_TRUE(temporary.ok()) << temporary.error();
    EXPECT_EQ(mode_of(dir.path() / "a"), 0700u);
    EXPECT_EQ(mode_of(dir.path() / "a" / "b"), 0700u);
    EXPECT_EQ(mode_of(dir.path() / "a" / "value"), 0600u);
    EXPECT_EQ(mode_of(dir.path() / "a" / "log"), 0600u);
    EXPECT_EQ(mode_of(temporary.value().second), 0600u);
    EXPECT_TRUE(temporary.value().second.filename().string().ends_with(".tmp"));
}

TEST(FilesTest, NothingThereIsNoFileRatherThanAFailure) {
    quillmar::testing::TempDir dir;
    auto opened = open_if_present(dir.path() / "missing" / "x");
    ASSERT_TRUE(opened.ok()) << opened.error();
    EXPECT_FALSE(opened.value());
    auto status = file_status(dir.path() / "missing");
    ASSERT_TRUE(status.ok()) << status.error();
    EXPECT_FALSE(status.value());
    EXPECT_TRUE(remove_if_present(dir.path() / "missing").ok());
    // The same missing path is a failure here: open_for_reading demands the file, where the calls
    // above accept its absence.
    EXPECT_EQ(open_for_reading(dir.path() / "missing").error(), "No such file or directory (os error 2)");
}

// Programs started for the user (the browser through xdg-open) must not
// inherit the host's owner-only mask.
TEST(FilesTest, StartedProgramsGetTheUsersMaskBack) {
    const mode_t old_mask = ::umask(022);
    keep_new_files_private();
    // The mask can be read only by setting it, so this sets 077 again and checks the value it
    // replaced.
    EXPECT_EQ(::umask(077), 077u);
    quillmar::testing::TempDir dir;
    const fs::path marker = dir.path() / "mask";
    // The shell writes to a ".part" name and renames it, so once the marker exists its content is
    // complete.
    ASSERT_TRUE(start_detached("sh", {"-c", "umask > '" + marker.string() + ".part' && mv '" + marker.string() +
                                                ".part' '" + marker.string() + "'"})
                    .ok());
    // Waits at most about two seconds, 200 turns of 10 ms, as the started program is not waited
    // for directly.
    for (int i = 0; i < 200 && !fs::exists(marker); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    auto file = open_for_reading(marker);
    ::umask(old_mask);
    ASSERT_TRUE(file.ok()) << file.error();
    EXPECT_EQ(file.value().read_all().value(), "0022\n");
}

} // namespace
} // namespace quillmar::platform
