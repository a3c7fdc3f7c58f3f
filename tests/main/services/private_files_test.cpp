// The host's own files hold the page's data and token: whatever the process's
// file-creation mask, they are the user's only.
#include <sys/stat.h>

#include <filesystem>
#include <map>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "main/services/log_files.h"
#include "main/services/offline_recovery.h"
#include "main/services/value_store.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace quillmar {
namespace {

namespace fs = std::filesystem;

// Each entry below root with its permission bits.
std::map<std::string, unsigned> modes_under(const fs::path& root) {
    std::map<std::string, unsigned> modes;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // lstat reports on a link itself, not its target. The mask 07777 keeps the set-id and
        // sticky bits along with the nine access bits, so an unexpected one would show up too.
        struct stat status{};
        EXPECT_EQ(::lstat(entry.path().c_str(), &status), 0);
        modes[entry.path().lexically_relative(root).string()] = status.st_mode & 07777;
    }
    return modes;
}

class PrivateFilesTest : public ::testing::Test {
protected:
    // A mask of 022 would turn the usual 0666 and 0777 into 0644 and 0755, readable by everyone.
    // The expected 0600 and 0700 can then come only from modes the code sets itself.
    PrivateFilesTest() : old_mask_(::umask(022)) {
        env_.set("LOCALAPPDATA", (temp_.path() / "local").string());
        env_.set("XDG_DATA_HOME", (temp_.path() / "known").string());
    }
    // The mask belongs to the whole process, so later tests would inherit 022 if it were not put
    // back.
    ~PrivateFilesTest() override { ::umask(old_mask_); }

    testing::TempDir temp_;
    testing::ScopedEnv env_;
    mode_t old_mask_;
};

TEST_F(PrivateFilesTest, StorageLogsAndOfflineSalesAreTheUsersOnly) {
    ASSERT_TRUE(value_store::set("authToken", "secret").ok());
    logs::write_startup_log("started");
    logs::log_event(R"({"event":"x"})");
    auto backed_up = offline_recovery::backup_offline_sale({{"id", "A1"}, {"requestPayload", {{"total", 5}}}});
    ASSERT_TRUE(backed_up.ok()) << backed_up.error();

    // The map lists every entry, parent folders included, so a leftover temporary file fails the
    // comparison just as a wrong mode does.
    const std::map<std::string, unsigned> expected = {
        {"known", 0700},
        {"known/Dornvale", 0700},
        {"known/Dornvale/QuillmarOfflineRecovery", 0700},
        {"known/Dornvale/QuillmarOfflineRecovery/A1.json", 0600},
        {"local", 0700},
        {"local/Quillmar", 0700},
        {"local/Quillmar/logs", 0700},
        {"local/Quillmar/logs/quillmar.jsonl", 0600},
        {"local/Quillmar/logs/startup.log", 0600},
        {"local/Quillmar/storage", 0700},
        {"local/Quillmar/storage/authToken.txt", 0600},
    };
    EXPECT_EQ(modes_under(temp_.path()), expected);
}

} // namespace
} // namespace quillmar
