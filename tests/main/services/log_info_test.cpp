/*
 * Checks the listing of the log folder and the diagnostics zip that is built from it.
 * export_diagnostics lists and writes in one call, while write_diagnostics_archive takes a
 * finished listing and a time, which lets a test change files between the two steps or fix the
 * archive's name. Archives are read back through a Python script, so a mistake in the writer is
 * not hidden by a matching one in the reader. The Downloads folder has to be created by the tests
 * that want it, because its presence decides where the archive goes.
 */
#include "main/services/log_info.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>

#include "common/json_text.h"
#include "main/services/log_files.h"
#include "main/services/log_test_support.h"

namespace quillmar::log_info {

// Stands outside the unnamed namespace so that std::vector's comparison finds it by
// argument-dependent lookup in the namespace of LogFileInfo.
bool operator==(const LogFileInfo& a, const LogFileInfo& b) {
    return a.name == b.name && a.size_bytes == b.size_bytes && a.modified_unix_seconds == b.modified_unix_seconds;
}

// Gives failure messages such as "quillmar.jsonl 2 null", where null stands for an absent time.
void PrintTo(const LogFileInfo& f, std::ostream* os) {
    *os << f.name << " " << f.size_bytes << " "
        << (f.modified_unix_seconds ? std::to_string(*f.modified_unix_seconds) : "null");
}

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using quillmar::testing::read_file;
using quillmar::testing::set_modified;
using quillmar::testing::write_file;

const PackageIdentity kPackage = compiled_package_identity();

// What an independent reader (Python's zipfile) finds in the archive.
json read_zip(const std::string& path) {
    // The quotes keep a path with spaces together as one shell argument.
    std::string command = std::string(QUILLMAR_PYTHON3) + " " + READ_ZIP_SCRIPT + " '" + path + "'";
    // pclose as the deleter closes the pipe and waits for the script when the function returns.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    char buffer[4096];
    while (size_t got = fread(buffer, 1, sizeof buffer, pipe.get())) output.append(buffer, got);
    // With exceptions turned off, output that is not JSON gives a discarded value, which callers
    // can test with is_discarded.
    return json::parse(output, nullptr, false);
}

// Keeps the order of the archive, so comparing the result checks the sequence of entries as well
// as their names.
std::vector<std::string> entry_names(const json& zip) {
    std::vector<std::string> names;
    for (const auto& entry : zip["entries"]) names.push_back(entry["name"]);
    return names;
}

class LogInfoTest : public ::testing::Test, protected quillmar::testing::LogFolderFixture {
protected:
    // The fixture base is constructed before this body runs, so temp and env are ready to use.
    LogInfoTest() { env.set("USERPROFILE", profile().string()); }

    fs::path profile() const { return temp.path() / "profile"; }
    fs::path downloads() const { return profile() / "Downloads"; }

    // The time is set after the content, since writing the file would replace it with the current
    // time.
    void make_log(const std::string& name, const std::string& content, long long modified = 1700000000) {
        write_file(logs() / name, content);
        set_modified(logs() / name, modified);
    }
};

// --- the listing ---

TEST_F(LogInfoTest, ListsFamilyFilesByNameAndLeavesOutTheRest) {
    // The files are made out of name order and with different sizes and times, so a listing in
    // creation or time order, or with values swapped between files, would not match.
    make_log("startup.log.1", "12345", 1700000001);
    make_log("startup.log", "123", 1700000002);
    make_log("quillmar.jsonl.3", "1", 1700000003);
    make_log("quillmar.jsonl", "12", 1700000004);
    make_log("quillmar.jsonl.1", "1234", 1700000005);
    make_log("quillmar.json", "not family");
    make_log("Startup.log", "not family");
    fs::create_directories(logs() / "startup.log.d");
    write_file(temp.path() / "elsewhere.txt", "linked");
    set_modified(temp.path() / "elsewhere.txt", 1700000006);
    // The listing follows the link: it reports the target's 6 bytes and its time 1700000006 under
    // the link's own name.
    fs::create_symlink(temp.path() / "elsewhere.txt", logs() / "quillmar.jsonl.link");
    // A file gone between the folder read and its metadata (a rotation by
    // another writer) reads like a dangling link: it is no longer listed.
    fs::create_symlink(temp.path() / "gone", logs() / "quillmar.jsonl.2");

    auto info = get_log_info();

    ASSERT_TRUE(info.ok()) << info.error();
    EXPECT_EQ(info.value().directory, logs());
    EXPECT_EQ(info.value().files, (std::vector<LogFileInfo>{
                                      {"quillmar.jsonl", 2, 1700000004},
                                      {"quillmar.jsonl.1", 4, 1700000005},
                                      {"quillmar.jsonl.3", 1, 1700000003},
                                      {"quillmar.jsonl.link", 6, 1700000006},
                                      {"startup.log", 3, 1700000002},
                                      {"startup.log.1", 5, 1700000001},
                                  }));
}

TEST_F(LogInfoTest, ReplyKeepsDeclaredKeyOrderAndNullForTimesBefore1970) {
    // Five seconds before 1970 has no place in the reply's time field, so null is expected while
    // the file itself stays listed.
    make_log("quillmar.jsonl", "{}", -5);
    make_log("startup.log", "[1] a", 1700000000);

    auto info = get_log_info();

    ASSERT_TRUE(info.ok()) << info.error();
    // write_ordered keeps the order in which to_reply adds the keys. Sorted output would put
    // modifiedUnixSeconds first in each file.
    EXPECT_EQ(json_text::write_ordered(to_reply(info.value())),
              R"({"directory":")" + logs().string() +
                  R"(","files":[{"name":"quillmar.jsonl","sizeBytes":2,"modifiedUnixSeconds":null},)"
                  R"({"name":"startup.log","sizeBytes":5,"modifiedUnixSeconds":1700000000}]})");
}

struct MetadataCase {
    const char* name;
    std::function<void(const fs::path& logs)> make;
    const char* error;
};

void PrintTo(const MetadataCase& c, std::ostream* os) { *os << c.name; }

class MetadataFailureTest : public LogInfoTest, public ::testing::WithParamInterface<MetadataCase> {};

// Unlike a dangling link, which is left out, these links make the whole listing fail. The export
// gives the same text and leaves Downloads empty, so it fails before an archive is created.
TEST_P(MetadataFailureTest, FailsListingAndExportWithTheSystemText) {
    fs::create_directories(logs());
    GetParam().make(logs());

    auto info = get_log_info();
    ASSERT_FALSE(info.ok());
    EXPECT_EQ(info.error(), GetParam().error);

    fs::create_directories(downloads());
    auto exported = export_diagnostics(kPackage);
    ASSERT_FALSE(exported.ok());
    EXPECT_EQ(exported.error(), GetParam().error);
    EXPECT_TRUE(fs::is_empty(downloads()));
}

// The first link points at itself, so resolving it ends with error 40. The second leads through
// "plain", a regular file used as if it were a folder, which gives error 20. "plain" lies outside
// both log families and plays no other part.
INSTANTIATE_TEST_SUITE_P(
    Cases, MetadataFailureTest,
    ::testing::Values(MetadataCase{"link_loop",
                                   [](const fs::path& logs) {
                                       fs::create_symlink(logs / "startup.log.loop", logs / "startup.log.loop");
                                   },
                                   "Too many levels of symbolic links (os error 40)"},
                      MetadataCase{"link_through_a_file",
                                   [](const fs::path& logs) {
                                       write_file(logs / "plain", "x");
                                       fs::create_symlink(logs / "plain" / "inner", logs / "quillmar.jsonl.x");
                                   },
                                   "Not a directory (os error 20)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LogInfoTest, NoLogFolderIsUnavailable) {
    env.unset("LOCALAPPDATA");
    EXPECT_EQ(get_log_info().error(), "Application log directory is unavailable");
    EXPECT_EQ(export_diagnostics(kPackage).error(), "Application log directory is unavailable");
}

// --- the archive ---

TEST_F(LogInfoTest, ArchiveReadsBackWithItsEntrySettings) {
    fs::create_directories(downloads());
    std::string big;
    // The 5000 similar lines come to 223890 bytes, so the archive has to stay below 55972 bytes.
    // Text this repetitive gets there easily when deflated but not when stored.
    for (int i = 0; i < 5000; ++i) big += R"({"event":"sale.print.native.stage","n":)" + std::to_string(i) + "}\n";
    make_log("quillmar.jsonl", "{}\n");
    make_log("quillmar.jsonl.1", big);
    make_log("startup.log", "[1] Quillmar startup initiated.\n");

    auto before = std::chrono::system_clock::now();
    auto exported = export_diagnostics(kPackage);
    ASSERT_TRUE(exported.ok()) << exported.error();

    fs::path archive(exported.value());
    EXPECT_EQ(archive.parent_path(), downloads());
    std::string name = archive.filename().string();
    ASSERT_TRUE(name.starts_with("Quillmar-Diagnostics-") && name.ends_with(".zip")) << name;
    // The prefix "Quillmar-Diagnostics-" is 21 characters long, and stoll stops at the dot of
    // ".zip", which leaves the seconds.
    auto stamp = std::stoll(name.substr(21));
    // The earlier time is cut to whole seconds like the stamp; with its fraction kept it could be
    // greater than a stamp from the same second.
    EXPECT_GE(stamp, std::chrono::duration_cast<std::chrono::seconds>(before.time_since_epoch()).count());
    EXPECT_LT(fs::file_size(archive), big.size() / 4); // deflated

    json zip = read_zip(archive.string());
    ASSERT_FALSE(zip.is_discarded());
    EXPECT_TRUE(zip["firstBadEntry"].is_null());
    // Logs come first in the order of the listing, and the summary comes last.
    EXPECT_EQ(entry_names(zip), (std::vector<std::string>{"logs/quillmar.jsonl", "logs/quillmar.jsonl.1",
                                                          "logs/startup.log", "diagnostics.json"}));
    for (const auto& entry : zip["entries"]) {
        SCOPED_TRACE(entry["name"].get<std::string>());
        EXPECT_EQ(entry["method"], 8);               // deflate
        EXPECT_EQ(entry["levelBits"], 0);            // normal level
        // 1 January 1980 is the earliest date that a zip entry's DOS time can hold. The logs' own
        // times appear in the summary instead.
        EXPECT_EQ(entry["dateTime"], json::parse("[1980,1,1,0,0,0]"));
        // A regular file that its owner may write and everyone may read.
        EXPECT_EQ(entry["mode"], "0o100644");
        EXPECT_EQ(entry["createSystem"], 3);         // Unix
        EXPECT_EQ(entry["extra"], "");               // no zip64 fields
    }
    EXPECT_EQ(zip["entries"][0]["content"], "{}\n");
    EXPECT_EQ(zip["entries"][1]["content"], big);
    EXPECT_EQ(zip["entries"][2]["content"], "[1] Quillmar startup initiated.\n");
    auto summary = json::parse(zip["entries"][3]["content"].get<std::string>());
    // The name and the summary must carry the same second, even when the export runs across a
    // change of second.
    EXPECT_EQ(summary["generatedUnixSeconds"], stamp);
}

// Python's zipfile reads a name as UTF-8 when the entry's flag says so and otherwise as code page
// 437, where the bytes C3 A9 would come back as two other characters.
TEST_F(LogInfoTest, NonAsciiNameReadsBackAsUtf8) {
    fs::create_directories(downloads());
    make_log("startup.log.caf\xC3\xA9", "x\n");

    auto exported = export_diagnostics(kPackage);

    ASSERT_TRUE(exported.ok()) << exported.error();
    EXPECT_EQ(entry_names(read_zip(exported.value())),
              (std::vector<std::string>{"logs/startup.log.caf\xC3\xA9", "diagnostics.json"}));
}

TEST_F(LogInfoTest, DiagnosticsSummaryBytes) {
    fs::create_directories(downloads());
    make_log("quillmar.jsonl", "{}\n", 1700000000);
    make_log("startup.log", "[1] a\n", -1);
    auto info = get_log_info();
    ASSERT_TRUE(info.ok()) << info.error();

    // Passing 1234 instead of the current time makes both the file name and the summary's bytes
    // predictable.
    auto exported = write_diagnostics_archive(info.value(), kPackage, 1234);

    ASSERT_TRUE(exported.ok()) << exported.error();
    EXPECT_EQ(exported.value(), (downloads() / "Quillmar-Diagnostics-1234.zip").string());
    json zip = read_zip(exported.value());
    ASSERT_EQ(zip["entries"].size(), 3u);
    // Here the keys are sorted and indented by two spaces, unlike the reply, and there is no final
    // line feed. The time -1 becomes null, and the sizes count the line feeds: "[1] a\n" is 6
    // bytes. The architecture and system values tie this text to a Linux x86_64 build.
    EXPECT_EQ(zip["entries"][2]["content"], R"({
  "application": "Quillmar Business Solution",
  "architecture": "x86_64",
  "generatedUnixSeconds": 1234,
  "logFiles": [
    {
      "modifiedUnixSeconds": 1700000000,
      "name": "quillmar.jsonl",
      "sizeBytes": 3
    },
    {
      "modifiedUnixSeconds": null,
      "name": "startup.log",
      "sizeBytes": 6
    }
  ],
  "operatingSystem": "linux",
  "version": "2.53.4675"
})");
}

TEST_F(LogInfoTest, EmptyFolderArchivesOnlyTheSummary) {
    fs::create_directories(downloads());
    auto exported = export_diagnostics(kPackage);
    ASSERT_TRUE(exported.ok()) << exported.error();

    json zip = read_zip(exported.value());
    EXPECT_EQ(entry_names(zip), std::vector<std::string>{"diagnostics.json"});
    EXPECT_EQ(json::parse(zip["entries"][0]["content"].get<std::string>())["logFiles"], json::array());
    // Parsing cannot see the layout; this pins the empty list to a bare [] beside its key.
    EXPECT_NE(zip["entries"][0]["content"].get<std::string>().find(R"("logFiles": [])"), std::string::npos);
}

struct FolderCase {
    const char* name;
    std::function<void(quillmar::testing::ScopedEnv& env, const fs::path& temp)> arrange;
    const char* folder; // under the temp folder; "" for the log folder
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class ArchiveFolderTest : public LogInfoTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(ArchiveFolderTest, DownloadsWhenItExistsElseTheLogFolder) {
    GetParam().arrange(env, temp.path());
    // Tests the first character: an empty folder text begins with the null terminator, which is
    // false, so the log folder is expected.
    fs::path expected = *GetParam().folder ? temp.path() / GetParam().folder : logs();

    auto exported = export_diagnostics(kPackage);

    ASSERT_TRUE(exported.ok()) << exported.error();
    EXPECT_EQ(fs::path(exported.value()).parent_path(), expected);
    EXPECT_TRUE(get_log_info().value().files.empty()); // an archive beside the logs is not one of them
}

// HOME serves when USERPROFILE is unset. A missing Downloads folder is not created; the archive
// goes to the log folder instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArchiveFolderTest,
    ::testing::Values(
        FolderCase{"profile_downloads",
                   [](auto&, const fs::path& temp) { fs::create_directories(temp / "profile" / "Downloads"); },
                   "profile/Downloads"},
        FolderCase{"home_downloads_when_profile_unset",
                   [](auto& env, const fs::path& temp) {
                       env.unset("USERPROFILE").set("HOME", (temp / "home").string());
                       fs::create_directories(temp / "home" / "Downloads");
                   },
                   "home/Downloads"},
        FolderCase{"no_downloads", [](auto&, const fs::path&) {}, ""},
        FolderCase{"no_profile", [](auto& env, const fs::path&) { env.unset("USERPROFILE"); }, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A Downloads that exists is chosen even though it is a file. Creating the archive below it then
// fails with error 20, and the log folder is not used as a way out.
TEST_F(LogInfoTest, DownloadsThatIsAFileFailsTheCreation) {
    write_file(downloads(), "not a folder");
    EXPECT_EQ(export_diagnostics(kPackage).error(), "Not a directory (os error 20)");
}

TEST_F(LogInfoTest, ExportInTheSameSecondOverwrites) {
    fs::create_directories(downloads());
    auto info = get_log_info();
    ASSERT_TRUE(info.ok());
    // Longer than the new archive on purpose: without truncation the old tail would remain behind
    // the new end record and spoil the reading.
    write_file(downloads() / "Quillmar-Diagnostics-99.zip", "an older archive, longer than the new one will be; " +
                                                                std::string(4096, '.'));

    ASSERT_TRUE(write_diagnostics_archive(info.value(), kPackage, 99).ok());

    EXPECT_EQ(entry_names(read_zip((downloads() / "Quillmar-Diagnostics-99.zip").string())),
              std::vector<std::string>{"diagnostics.json"});
}

// --- failures after the archive was created ---

struct FailedExportCase {
    const char* name;
    std::function<void(const fs::path& logs)> change_after_listing;
    const char* error;
    std::vector<std::string> entries;
};

void PrintTo(const FailedExportCase& c, std::ostream* os) { *os << c.name; }

class FailedExportTest : public LogInfoTest, public ::testing::WithParamInterface<FailedExportCase> {};

// A failed export still closes the zip properly, so what was added before the failure can be read.
// The summary is absent in these cases because it would have been added last.
TEST_P(FailedExportTest, LeavesAReadableArchiveOfTheEntriesBefore) {
    const FailedExportCase& c = GetParam();
    fs::create_directories(downloads());
    make_log("quillmar.jsonl", "first\n");
    make_log("startup.log", "second\n");
    auto info = get_log_info();
    ASSERT_TRUE(info.ok()) << info.error();
    // Has to run between listing and writing, so that the listing names a file which has since
    // gone or changed its kind.
    c.change_after_listing(logs());

    auto exported = write_diagnostics_archive(info.value(), kPackage, 7);

    ASSERT_FALSE(exported.ok());
    EXPECT_EQ(exported.error(), c.error);
    json zip = read_zip((downloads() / "Quillmar-Diagnostics-7.zip").string());
    ASSERT_FALSE(zip.is_discarded());
    EXPECT_TRUE(zip["firstBadEntry"].is_null());
    EXPECT_EQ(entry_names(zip), c.entries);
    // With the first file deleted there are no entries, and so no content to look at.
    if (!c.entries.empty()) {
        EXPECT_EQ(zip["entries"][0]["content"], "first\n");
    }
}

// A missing file fails before its entry is begun, so its name is absent. A folder can be opened on
// Linux but not read as a file, so error 21 arrives after the entry has been started, and
// "logs/startup.log" stays in the archive.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedExportTest,
    ::testing::Values(FailedExportCase{"second_file_deleted",
                                       [](const fs::path& logs) { fs::remove(logs / "startup.log"); },
                                       "No such file or directory (os error 2)",
                                       {"logs/quillmar.jsonl"}},
                      FailedExportCase{"first_file_deleted",
                                       [](const fs::path& logs) { fs::remove(logs / "quillmar.jsonl"); },
                                       "No such file or directory (os error 2)",
                                       {}},
                      FailedExportCase{"file_replaced_by_a_folder",
                                       [](const fs::path& logs) {
                                           fs::remove(logs / "startup.log");
                                           fs::create_directory(logs / "startup.log");
                                       },
                                       "Is a directory (os error 21)",
                                       {"logs/quillmar.jsonl", "logs/startup.log"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LogInfoTest, FullDeviceFailsWithTheWritersIoText) {
    fs::create_directories(downloads());
    make_log("quillmar.jsonl", "first\n");
    auto info = get_log_info();
    ASSERT_TRUE(info.ok()) << info.error();
    // Opening /dev/full works but writing to it fails with error 28, so the link under the
    // archive's name imitates a full disk. The text gains the prefix "i/o error: ", which failures
    // to read a log do not have.
    fs::create_symlink("/dev/full", downloads() / "Quillmar-Diagnostics-8.zip");

    auto exported = write_diagnostics_archive(info.value(), kPackage, 8);

    ASSERT_FALSE(exported.ok());
    EXPECT_EQ(exported.error(), "i/o error: No space left on device (os error 28)");
}

} // namespace
} // namespace quillmar::log_info
