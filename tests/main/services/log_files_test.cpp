/*
 * Runs the log writers against a temporary folder and compares what they leave on disk. Most tests
 * prepare files or environment variables, make one write and then read the folder back. That order
 * matters, because the sweep of old files and the rotation are part of the write itself and act on
 * what is already there. The last two tests look at the lock that the writers share: many threads
 * writing through one rotation, and a second write started on a thread that is still inside its
 * first.
 */
#include "main/services/log_files.h"

#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include "main/services/log_test_support.h"

namespace quillmar::logs {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using quillmar::testing::make_sized_file;
using quillmar::testing::read_file;
using quillmar::testing::set_age;
using quillmar::testing::write_file;

// 10 * 1024 * 1024 is 10485760. A live file of exactly this size is rotated; one of 10485759 bytes
// is still appended to.
constexpr std::uintmax_t kTenMiB = 10 * 1024 * 1024;
// Written in place of a telemetry entry that log_event cannot accept. Its keys are not in sorted
// order, unlike those of an accepted entry, so it has to match as fixed text.
const std::string kWarningLine =
    R"({"level":"warning","event":"client.telemetry.invalid","message":"Rejected malformed client telemetry entry"})";

// getline drops the line feed and gives no extra empty line for a final one, so "a\nb\n" yields
// two lines and empty content yields none.
std::vector<std::string> lines_of(const std::string& content) {
    std::vector<std::string> lines;
    std::istringstream in(content);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class LogFilesTest : public ::testing::Test, protected quillmar::testing::LogFolderFixture {
protected:
    std::string jsonl() const { return read_file(logs() / "quillmar.jsonl"); }
};

// --- where the logs go ---

struct BaseCase {
    const char* name;
    const char* localappdata; // "$T" stands for the temp folder; nullptr: unset
    const char* appdata;
    const char* expected_base; // nullptr: no log is written
};

void PrintTo(const BaseCase& c, std::ostream* os) { *os << c.name; }

class LogBaseTest : public LogFilesTest, public ::testing::WithParamInterface<BaseCase> {
protected:
    // Replaces a leading "$T" alone, so "$T/local" becomes the temp folder followed by "/local".
    // The case table needs this because the folder's path is not known when the table is built.
    std::string expand(const char* value) const {
        std::string text(value);
        if (text.starts_with("$T")) text.replace(0, 2, temp.path().string());
        return text;
    }
};

TEST_P(LogBaseTest, WritesUnderFirstUsableBase) {
    const BaseCase& c = GetParam();
    // Cleared first so that a null localappdata in a case really means an absent variable.
    env.unset("LOCALAPPDATA");
    if (c.localappdata) env.set("LOCALAPPDATA", expand(c.localappdata));
    if (c.appdata) env.set("APPDATA", expand(c.appdata));

    write_startup_log("started");
    append_jsonl_line("{}");

    if (c.expected_base == nullptr) {
        EXPECT_FALSE(jsonl_log_path().has_value());
        // Looks at the whole temp folder, so a log folder created without any file in it would
        // fail here too.
        EXPECT_TRUE(fs::is_empty(temp.path()));
        return;
    }
    fs::path dir = fs::path(expand(c.expected_base)) / "Quillmar" / "logs";
    // An empty optional never equals a path, so this also proves that a path was returned.
    EXPECT_EQ(jsonl_log_path(), dir / "quillmar.jsonl");
    EXPECT_EQ(read_file(dir / "quillmar.jsonl"), "{}\n");
    EXPECT_TRUE(fs::exists(dir / "startup.log"));
}

// The byte FF cannot occur in UTF-8, so that case has a LOCALAPPDATA which is set but unusable,
// and APPDATA is taken as if the first were unset.
INSTANTIATE_TEST_SUITE_P(Cases, LogBaseTest,
                         ::testing::Values(BaseCase{"local_first", "$T/local", "$T/roaming", "$T/local"},
                                           BaseCase{"appdata_when_local_unset", nullptr, "$T/roaming", "$T/roaming"},
                                           BaseCase{"appdata_when_local_not_utf8", "$T/\xFF", "$T/roaming",
                                                    "$T/roaming"},
                                           BaseCase{"neither_writes_nothing", nullptr, nullptr, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// The base is chosen from the variables alone. Once one is chosen, failing to create its folder
// loses the line; APPDATA is not tried as a second choice, although it is valid here. The regular
// file named "local" is what makes the creation fail, since no folder can be made below a file.
TEST_F(LogFilesTest, FolderThatCannotBeMadeLosesTheLineWithoutFallingBack) {
    write_file(temp.path() / "local", "a file where the base folder should be");
    env.set("APPDATA", (temp.path() / "roaming").string());

    write_startup_log("lost");
    log_event("{}");

    EXPECT_FALSE(log_dir().has_value());
    EXPECT_FALSE(fs::exists(temp.path() / "roaming"));
}

// --- the two line forms ---

TEST_F(LogFilesTest, StartupLineIsBracketedSecondsAndMessageUnchanged) {
    // Both bounds are cut to whole seconds like the stamp itself, so the stamp may equal either of
    // them.
    auto before = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    write_startup_log("first\nsecond");
    auto after = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();

    std::string content = read_file(logs() / "startup.log");
    std::smatch match;
    // regex_match has to cover the whole content, which rules out further lines. The line feed
    // inside the message stays, because the startup log does not flatten its text as the JSONL log
    // does.
    ASSERT_TRUE(std::regex_match(content, match, std::regex(R"(\[(\d+)\] first\nsecond\n)"))) << content;
    long long stamp = std::stoll(match[1]);
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, after);
}

TEST_F(LogFilesTest, JsonlLineHasLineBreaksReplacedBySpaces) {
    // Each break character is replaced by itself, so "\r\n" turns into two spaces and
    // "a\r\nb\rc\nd" becomes "a  b c d". That keeps one record on one line for readers that split
    // at line feeds.
    append_jsonl_line("a\r\nb\rc\nd");
    append_jsonl_line("next");
    EXPECT_EQ(jsonl(), "a  b c d\nnext\n");
}

// --- rotation before each line ---

// A file's state: its content, or "<N bytes>" for a big one.
using Folder = std::map<std::string, std::string>;

// stoull stops at the first character that is not a digit, so the spec "<10485760 bytes>" gives a
// file of 10485760 bytes. Other specs are the content itself and must not begin with "<".
void make_folder(const fs::path& dir, const Folder& files) {
    for (const auto& [name, spec] : files) {
        if (spec.starts_with("<")) {
            make_sized_file(dir / name, std::stoull(spec.substr(1)));
        } else {
            write_file(dir / name, spec);
        }
    }
}

// The reverse of make_folder, so a folder can be compared with a case as a map. Files over 64
// bytes are shown by size alone, which avoids reading 10 MiB but means that their content is not
// compared.
Folder describe(const fs::path& dir) {
    Folder files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        auto size = entry.file_size();
        files[entry.path().filename().string()] =
            size > 64 ? "<" + std::to_string(size) + " bytes>" : read_file(entry.path());
    }
    return files;
}

// Both maps describe the whole log folder: a file left over or missing after the write makes the
// comparison fail, not just wrong content.
struct RotationCase {
    const char* name;
    Folder before;
    Folder after;
};

void PrintTo(const RotationCase& c, std::ostream* os) { *os << c.name; }

class RotationTest : public LogFilesTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(RotationTest, RotatesAtTenMebibytesKeepingThreeGenerations) {
    const RotationCase& c = GetParam();
    fs::create_directories(logs());
    make_folder(logs(), c.before);

    // Adds two bytes, the letter and its line feed. One byte below the limit this gives 10485759 +
    // 2 = 10485761.
    append_jsonl_line("x");

    EXPECT_EQ(describe(logs()), c.after);
}

// Namespace-scope objects in one source file are initialized in order of definition, so these
// strings have to stand above the case table that copies them.
const std::string kLimit = "<" + std::to_string(kTenMiB) + " bytes>";
const std::string kBelowLimit = "<" + std::to_string(kTenMiB - 1) + " bytes>";

// The size is tested before the line is added, not after, so a live file can end up past the limit
// by the length of its last line. On rotation each generation moves up by one and the third is
// lost. In the missing-middle case ".2" still moves to ".3" and the live file to ".1", which
// leaves ".2" absent. Only the file being written is looked at: a full startup.log stays while a
// JSONL line is added.
INSTANTIATE_TEST_SUITE_P(
    Cases, RotationTest,
    ::testing::Values(
        RotationCase{"one_byte_below_appends",
                     {{"quillmar.jsonl", kBelowLimit}},
                     {{"quillmar.jsonl", "<" + std::to_string(kTenMiB + 1) + " bytes>"}}},
        RotationCase{"at_limit_rotates_first", {{"quillmar.jsonl", kLimit}}, {{"quillmar.jsonl", "x\n"}, {"quillmar.jsonl.1", kLimit}}},
        RotationCase{"generations_shift_and_third_drops",
                     {{"quillmar.jsonl", kLimit}, {"quillmar.jsonl.1", "one"}, {"quillmar.jsonl.2", "two"},
                      {"quillmar.jsonl.3", "three"}},
                     {{"quillmar.jsonl", "x\n"}, {"quillmar.jsonl.1", kLimit}, {"quillmar.jsonl.2", "one"},
                      {"quillmar.jsonl.3", "two"}}},
        RotationCase{"missing_middle_is_not_filled",
                     {{"quillmar.jsonl", kLimit}, {"quillmar.jsonl.2", "two"}},
                     {{"quillmar.jsonl", "x\n"}, {"quillmar.jsonl.1", kLimit}, {"quillmar.jsonl.3", "two"}}},
        RotationCase{"other_file_at_limit_is_left",
                     {{"quillmar.jsonl", "a\n"}, {"startup.log", kLimit}},
                     {{"quillmar.jsonl", "a\nx\n"}, {"startup.log", kLimit}}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the 14-day sweep ---

struct SweepCase {
    const char* name;
    const char* entry;
    long long age_seconds; // negative: modified in the future
    bool folder;
    bool kept;
};

void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

class SweepTest : public LogFilesTest, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(SweepTest, DeletesFamilyEntriesOlderThanFourteenDays) {
    const SweepCase& c = GetParam();
    fs::path entry = logs() / c.entry;
    if (c.folder) {
        fs::create_directories(entry);
    } else {
        write_file(entry, "old");
    }
    // Has to come after the entry is written, since writing would set its modification time back
    // to now.
    set_age(entry, c.age_seconds);

    // A startup line also sweeps the JSONL files, as the quillmar.jsonl.1 cases show: both
    // families are cleaned whichever log is written.
    write_startup_log("sweep");

    EXPECT_EQ(fs::exists(entry), c.kept);
}

// 14 days are 14 * 86400 = 1209600 seconds, and an entry must be older than that to go, so 1209601
// is the first age deleted. Names count by prefix and letter case: "quillmar.jsonl.bak" belongs to
// the family, while "Startup.log" and "quillmar.json", one letter short, do not. A folder stays
// even when its name and age match, and so does a file dated in the future.
INSTANTIATE_TEST_SUITE_P(Cases, SweepTest,
                         ::testing::Values(SweepCase{"exactly_fourteen_days_stays", "quillmar.jsonl.1", 1209600, false, true},
                                           SweepCase{"one_second_more_is_deleted", "quillmar.jsonl.1", 1209601, false, false},
                                           SweepCase{"startup_generation", "startup.log.2", 1209601, false, false},
                                           SweepCase{"name_beginning_with_prefix", "quillmar.jsonl.bak", 1209601, false, false},
                                           SweepCase{"other_letter_case", "Startup.log", 1209601, false, true},
                                           SweepCase{"short_of_prefix", "quillmar.json", 1209601, false, true},
                                           SweepCase{"unrelated_file", "notes.txt", 9999999, false, true},
                                           SweepCase{"future_time", "startup.log.1", -3600, false, true},
                                           SweepCase{"family_folder", "startup.log.d", 9999999, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Shows that the sweep runs before the append. In the other order the append would renew the
// modification time and the old line would survive.
TEST_F(LogFilesTest, OldLiveFileIsDeletedAndTheLineStartsANewOne) {
    write_file(logs() / "quillmar.jsonl", "old line\n");
    set_age(logs() / "quillmar.jsonl", 1209601);

    append_jsonl_line("new line");

    EXPECT_EQ(jsonl(), "new line\n");
}

// --- the page's telemetry records ---

struct EventCase {
    const char* name;
    std::string entry;
    std::string line;
};

void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

class LogEventTest : public LogFilesTest, public ::testing::WithParamInterface<EventCase> {};

// An accepted entry is parsed and written out again rather than copied, so spacing, key order and
// escapes may differ from the input while the value stays the same.
TEST_P(LogEventTest, WritesBackCompactSortedOrTheWarningLine) {
    const EventCase& c = GetParam();
    log_event(c.entry);
    EXPECT_EQ(jsonl(), c.line + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LogEventTest,
    ::testing::Values(EventCase{"keys_sorted_at_every_depth", R"( {"b": {"d": 1, "c": [true, null]}, "a": "x"} )",
                                R"({"a":"x","b":{"c":[true,null],"d":1}})"},
                      EventCase{"plain_number", "42", "42"},
                      EventCase{"repeated_key_keeps_last", R"({"a":1,"a":2})", R"({"a":2})"},
                      EventCase{"line_feed_in_string_escaped", "\"one\\ntwo\"", R"("one\ntwo")"},
                      EventCase{"non_ascii_kept_as_utf8", "\"caf\\u00e9 \xE2\x82\xAC\"", "\"caf\xC3\xA9 \xE2\x82\xAC\""},
                      EventCase{"empty_text", "", kWarningLine},
                      EventCase{"unclosed_object", R"({"a":1)", kWarningLine},
                      EventCase{"further_text_after_value", R"({"a":1} x)", kWarningLine},
                      EventCase{"nested_too_deep", std::string(128, '[') + std::string(128, ']'), kWarningLine},
                      EventCase{"invalid_utf8", "\"\xFF\"", kWarningLine}),
    [](const auto& info) { return std::string(info.param.name); });

// Guards the expected text itself: changing it here and in the writer together still fails unless
// the length stays the same.
TEST(WarningLineTest, IsTheFixed108Bytes) { EXPECT_EQ(kWarningLine.size(), 108u); }

// --- print stages ---

struct LevelCase {
    const char* name;
    const char* stage;
    const char* level;
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class PrintStageLevelTest : public ::testing::TestWithParam<LevelCase> {};

// The level depends on the stage's text alone. "failed" by itself and a name ending in "-failed"
// are errors, "unsupported-platform" is a warning, and the rest are information. Letter case
// counts, so "FAILED" is information, and so is "failed-render", where the word stands at the
// front.
TEST_P(PrintStageLevelTest, FollowsTheStageName) {
    EXPECT_EQ(print_stage_level(GetParam().stage), GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintStageLevelTest,
                         ::testing::Values(LevelCase{"failed", "failed", "error"},
                                           LevelCase{"ends_in_failed", "spooler-failed", "error"},
                                           LevelCase{"only_suffix", "-failed", "error"},
                                           LevelCase{"begins_with_failed", "failed-render", "information"},
                                           LevelCase{"unsupported_platform", "unsupported-platform", "warning"},
                                           LevelCase{"other_case", "Unsupported-Platform", "information"},
                                           LevelCase{"other_case_failed", "FAILED", "information"},
                                           LevelCase{"ordinary", "render-ready", "information"},
                                           LevelCase{"empty", "", "information"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Puts a backslash before each character that has a meaning in a regex, so "{" becomes "\{" and
// fixed JSON text can be joined with groups such as (\d+). In the replacement, $& stands for the
// matched character.
std::string regex_literal(const std::string& text) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(text, special, R"(\$&)");
}

TEST_F(LogFilesTest, PrintStageLineHasFixedKeyOrderAndEscapedStrings) {
    auto before = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // The start time lies 1500 ms in the past on the steady clock, so the elapsed value must be at
    // least 1500. The upper bound of 60000 is loose to allow for a slow machine.
    log_print_stage("op\"1", "render-failed", "say \"hi\"\\\tnow\x01 caf\xC3\xA9",
                    steady_clock::now() - milliseconds(1500));
    auto after = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();

    std::string pattern = regex_literal(R"({"timestampUnixMs":)") + R"((\d+))" +
                          regex_literal(R"(,"level":"error","event":"sale.print.native.stage","operationId":"op\"1",)"
                                        R"("stage":"render-failed","elapsedMs":)") +
                          R"((\d+))" + regex_literal(R"(,"message":"say \"hi\"\\\tnow\u0001 café"})") + "\n";
    std::string content = jsonl();
    std::smatch match;
    ASSERT_TRUE(std::regex_match(content, match, std::regex(pattern))) << content;
    long long stamp = std::stoll(match[1]);
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, after);
    long long elapsed = std::stoll(match[2]);
    EXPECT_GE(elapsed, 1500);
    EXPECT_LT(elapsed, 60000);
}

// --- many writers at once ---

TEST_F(LogFilesTest, ConcurrentWritersLeaveEveryLineWholeAcrossARotation) {
    constexpr int kThreads = 8;
    constexpr int kLinesEach = 250;
    // Close to the limit, so one rotation happens while the threads write.
    make_sized_file(logs() / "quillmar.jsonl", kTenMiB - 100000);

    std::vector<std::string> expected;
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kLinesEach; ++i) {
            // The keys i, pad and t are already sorted and without spaces, so log_event writes the
            // line back unchanged and both ways of writing give the same text. Lengths vary on
            // purpose: i = 100 gives 1 + 3700 % 3000 = 701 letters. Thread 2 pads with 'c', so
            // mixed letters in a line would reveal two writers running into each other.
            expected.push_back(R"({"i":)" + std::to_string(i) + R"(,"pad":")" + std::string(1 + (i * 37) % 3000, 'a' + t) +
                               R"(","t":)" + std::to_string(t) + "}");
        }
    }
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &expected] {
            for (int i = 0; i < kLinesEach; ++i) {
                // The lines lie thread after thread, so thread 2 with i = 3 takes index 503. The
                // threads just read the vector, which therefore needs no lock.
                const std::string& line = expected[t * kLinesEach + i];
                // Half through the page's command, half as given text; the
                // startup lines share the lock and the sweep.
                if (i % 2 == 0) {
                    log_event(line);
                } else {
                    append_jsonl_line(line);
                }
                // True for i = 0, 50, 100, 150 and 200, so five startup lines a thread and 40 in
                // all.
                if (i % 50 == 0) write_startup_log("thread " + std::to_string(t));
            }
        });
    }
    for (auto& thread : threads) thread.join();

    std::string rotated = read_file(logs() / "quillmar.jsonl.1");
    ASSERT_GE(rotated.size(), kTenMiB);
    rotated.erase(0, rotated.find_first_not_of('\0')); // the sparse filler before the first line
    std::vector<std::string> written = lines_of(rotated);
    for (const std::string& line : lines_of(jsonl())) written.push_back(line);
    // The order between threads is not fixed, so both lists are sorted. Each line is unique
    // through i and t, and a lost, doubled or broken line leaves the lists unequal.
    std::sort(written.begin(), written.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(written, expected);
    EXPECT_EQ(lines_of(read_file(logs() / "startup.log")).size(), static_cast<size_t>(kThreads * kLinesEach / 50));
}

// --- a report from inside the writer ---

std::atomic<bool> handler_ran{false};

// Runs as a signal handler on the writing thread, so its write begins while append_jsonl_line is
// still under way there. The flag is set after the write returns, which is how the test tells a
// dropped write from one that waits.
void report_from_inside(int) {
    write_startup_log("reported from inside the writer");
    handler_ran = true;
}

// The syscall the thread is blocked in (/proc's first field), or -1.
long current_syscall(pid_t tid) {
    // The entry for the single thread is needed, since /proc/self/syscall would describe the main
    // thread.
    std::ifstream in("/proc/self/task/" + std::to_string(tid) + "/syscall");
    long number = -1;
    in >> number;
    return number;
}

// Polls for at least ten seconds before giving up. The condition is evaluated once more at the
// end, so it must stay true once it has become true.
template <typename Predicate>
bool wait_until(Predicate done) {
    for (int i = 0; i < 10000 && !done(); ++i) std::this_thread::sleep_for(milliseconds(1));
    return done();
}

TEST_F(LogFilesTest, ReentrantWriteOnTheWritingThreadIsDropped) {
    // A fifo as the live file holds the writer inside its open until a reader comes.
    fs::create_directories(logs());
    fs::path fifo = logs() / "quillmar.jsonl";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    struct sigaction action{};
    action.sa_handler = report_from_inside;
    // SA_RESTART lets the interrupted open carry on after the handler; without it the open could
    // fail with EINTR and the line would never be written.
    action.sa_flags = SA_RESTART;
    struct sigaction previous{};
    sigaction(SIGUSR1, &action, &previous);

    std::atomic<pid_t> writer_tid{0};
    std::thread writer([&] {
        // /proc names threads by their kernel id, which std::thread does not offer. The value 0
        // means that the thread has not got this far.
        writer_tid = gettid();
        append_jsonl_line("the line");
    });
    // The number of openat on x86-64 Linux; other architectures number their system calls
    // differently.
    constexpr long kOpenat = 257;
    // The signal must not be sent earlier: the handler has to interrupt the writer while it is
    // inside the open, or the test would show nothing about a nested write.
    ASSERT_TRUE(wait_until([&] { return writer_tid != 0 && current_syscall(writer_tid) == kOpenat; }));

    // Aimed at the writer alone; a signal sent to the process could be handled on another thread.
    pthread_kill(writer.native_handle(), SIGUSR1);
    if (!wait_until([] { return handler_ran.load(); })) {
        ADD_FAILURE() << "the report waited for its own thread's lock";
        // Joining a writer that waits for itself would hang the test, and destroying a thread that
        // is still joinable ends the process.
        writer.detach();
        return;
    }
    // With O_NONBLOCK this open returns at once, and the arrival of a reader releases the writer's
    // open. The descriptor stays open past the join so that the line has somewhere to go and is
    // still in the pipe when it is read.
    int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    writer.join();
    std::string got(64, '\0');
    // read returns -1 on failure, which is raised to 0 and leaves an empty string. The expected
    // line takes 9 of the 64 bytes.
    got.resize(std::max<ssize_t>(::read(reader, got.data(), got.size()), 0));
    ::close(reader);
    sigaction(SIGUSR1, &previous, nullptr);

    EXPECT_EQ(got, "the line\n");
    // The absent file shows that the nested report was dropped, not put off until the first write
    // had ended.
    EXPECT_FALSE(fs::exists(logs() / "startup.log"));
}

} // namespace
} // namespace quillmar::logs
