// What the program writes holds the page's data and the access token: its
// folders and files are the user's only, the web engine's among them.
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "program/program_fixture.h"

namespace quillmar::testing {
namespace {

namespace fs = std::filesystem;

// Three writers are driven first: the web engine's own storage, a stored value and an offline sale
// backup. Then the permission bits of what lies beneath the user folders are read from disk.
TEST_F(ProgramTest, EveryFileAndFolderItMakesIsTheUsersOnly) {
    {
        // The inner scope ends the session and destroys the driver before the folders are walked,
        // so the walk does not race a program still under the test's control.
        WebDriver driver(env(true));
        driver.start_session(QUILLMAR_PROGRAM);
        driver.execute("localStorage.setItem('quillmar:access-token', 'secret');");
        // An asynchronous script gets its callback as the last argument. The put counts only once
        // the transaction completes, and each failure answers with its own text, so a mismatch
        // names the step that failed.
        const json stored = driver.execute_async(R"js(
          var done = arguments[arguments.length - 1];
          var open = indexedDB.open('quillmar-test', 1);
          open.onupgradeneeded = function () { open.result.createObjectStore('sales'); };
          open.onerror = function () { done('open failed'); };
          open.onsuccess = function () {
            var tx = open.result.transaction('sales', 'readwrite');
            tx.objectStore('sales').put({total: 5}, 'A1');
            tx.oncomplete = function () { open.result.close(); done('stored'); };
            tx.onerror = function () { done('put failed'); };
          };
        )js");
        EXPECT_EQ(stored, "stored");
        EXPECT_EQ(invoke(driver, "quillmar_set_value", {{"key", "authToken"}, {"value", "secret"}}),
                  json({{"ok", true}, {"value", nullptr}}));
        // Only `ok` is compared, which leaves the answer's value open; the file it leaves behind
        // is checked below as A1.json.
        EXPECT_EQ(invoke(driver, "quillmar_backup_offline_sale",
                         {{"sale", {{"id", "A1"}, {"requestPayload", {{"total", 5}}}}}})["ok"],
                  true);
        driver.end_session();
    }

    // The user folders themselves were made by the test.
    std::vector<std::string> open_to_others;
    // Counts folders as well as files, but not symbolic links. It keeps the test from passing on a
    // walk that found next to nothing.
    std::size_t files = 0;
    for (const char* base : {"home", "local", "data", "config", "cache"}) {
        for (const auto& entry : fs::recursive_directory_iterator(dir_.path() / base)) {
            struct stat status{};
            ASSERT_EQ(::lstat(entry.path().c_str(), &status), 0) << entry.path();
            if (S_ISLNK(status.st_mode)) continue;
            ++files;
            // The mask keeps the group and other bits: 0700 & 077 is 0 and passes, while 0644 &
            // 077 is 044 and gets the path listed.
            if ((status.st_mode & 077) != 0) open_to_others.push_back(entry.path().lexically_relative(dir_.path()));
        }
    }
    EXPECT_TRUE(fs::exists(dir_.path() / "local" / "Quillmar" / "storage" / "authToken.txt"));
    EXPECT_TRUE(fs::exists(dir_.path() / "local" / "Quillmar" / "logs" / "startup.log"));
    EXPECT_TRUE(fs::exists(dir_.path() / "data" / "Dornvale" / "QuillmarOfflineRecovery" / "A1.json"));
    EXPECT_GT(files, 10u);
    // Comparing with an empty list, not just its size, makes a failure print the offending paths.
    EXPECT_EQ(open_to_others, std::vector<std::string>());
}

} // namespace
} // namespace quillmar::testing
