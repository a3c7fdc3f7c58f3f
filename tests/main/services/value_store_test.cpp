/*
 * Drives the value store's set, get, remove and key mapping against real files in a temporary
 * folder, with environment variables steering where the store puts them. Most groups are tables: a
 * case struct holds the input and the expected answer, and one test body runs it. StoreTest points
 * the store at a folder that does not exist yet, and the round-trip and fault tests build on it.
 * The fault cases depend on the order get, set, remove, since a successful set changes what remove
 * finds. The last group varies the environment itself, to pin down which base folder wins.
 */
#include "main/services/value_store.h"

#include <unistd.h>

#include <functional>

#include <gtest/gtest.h>

#include "main/services/file_tree.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace quillmar::value_store {
namespace {

namespace fs = std::filesystem;
using quillmar::testing::files_under;
using quillmar::testing::read_file;
using quillmar::testing::ScopedEnv;
using quillmar::testing::TempDir;
using quillmar::testing::write_file;

// Sends the store to a folder of the test's own. LOCALAPPDATA is the store's first choice of base,
// so the machine's other folder variables do not matter here.
class StoreTest : public ::testing::Test {
protected:
    // The "local" folder is named but not made, so a test that finds files below it also shows
    // that the store creates the missing parents.
    StoreTest() { env_.set("LOCALAPPDATA", (temp_.path() / "local").string()); }

    fs::path base() const { return temp_.path() / "local"; }
    fs::path storage_dir() const { return base() / "Quillmar" / "storage"; }

    // Declared before env_, so it is built first and destroyed last: the folder outlives the
    // object that set a variable to a path inside it.
    TempDir temp_;
    ScopedEnv env_;
};

struct SanitizeCase {
    const char* name;
    std::string key;
    std::string stem;
};

// GoogleTest finds this by argument-dependent lookup and prints the case by its name; without it a
// failure could show the struct as raw bytes.
void PrintTo(const SanitizeCase& c, std::ostream* os) { *os << c.name; }

class SanitizeTest : public ::testing::TestWithParam<SanitizeCase> {};

TEST_P(SanitizeTest, MapsEachCodePointToOneCharacter) {
    EXPECT_EQ(sanitize_storage_key(GetParam().key), GetParam().stem);
}

// One code point gives one character, however many bytes it takes: the four-byte emoji and "!"
// give "__", and the three characters before x in "../x" give "___x". The "5" is a literal of its
// own because "\xA65" would be read as one long hex escape. The nul case passes the length 3, or
// the string would end after "a".
INSTANTIATE_TEST_SUITE_P(
    Cases, SanitizeTest,
    ::testing::Values(SanitizeCase{"letters_digits_dash_pass", "Key-09az", "Key-09az"},
                      SanitizeCase{"dot", "a.b", "a_b"}, SanitizeCase{"space", "a b", "a_b"},
                      SanitizeCase{"underscore", "a_b", "a_b"},
                      SanitizeCase{"two_byte_letter", "cl\xC3\xA9", "cl_"},
                      SanitizeCase{"three_byte_sign", "\xE2\x82\xA6" "5", "_5"},
                      SanitizeCase{"four_byte_emoji", "\xF0\x9F\x98\x80!", "__"},
                      SanitizeCase{"parent_folder", "../x", "___x"},
                      SanitizeCase{"absolute_path", "/etc/passwd", "_etc_passwd"},
                      SanitizeCase{"nul", std::string("a\0b", 3), "a_b"}, SanitizeCase{"empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct RoundTripCase {
    const char* name;
    std::string key;
    std::string value;
    const char* file_name;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

// Takes the folder set-up from StoreTest and adds only the parameter interface, as TestWithParam
// would bring in a second ::testing::Test base.
class RoundTripTest : public StoreTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(RoundTripTest, StoresTheValueAloneInItsFile) {
    const auto& c = GetParam();
    ASSERT_TRUE(set(c.key, c.value).ok());
    auto read = get(c.key);
    ASSERT_TRUE(read.ok()) << read.error();
    // Compared as an optional, so a stored empty value must come back as an empty string and not
    // as nullopt, which means no value.
    EXPECT_EQ(read.value(), std::optional<std::string>(c.value));
    // Reads the file directly rather than through get, so a header, an added line end or a
    // translated "\r\n" would show even if get undid it.
    EXPECT_EQ(read_file(storage_dir() / c.file_name), c.value);
    // Nothing else anywhere: no temporary left, no file outside the folder.
    EXPECT_EQ(files_under(temp_.path()), std::set<std::string>{"local/Quillmar/storage/" + std::string(c.file_name)});
}

// The file name is the sanitized key plus ".txt", so the empty key is legal and lands in a file
// called ".txt". Keys that look like paths lose their dots and slashes: "/tmp/x" becomes
// "_tmp_x.txt" inside the storage folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundTripTest,
    ::testing::Values(RoundTripCase{"line_ends", "x", "one\r\ntwo\nthree\r", "x.txt"},
                      RoundTripCase{"non_ascii", "cl\xC3\xA9", "\xE2\x82\xA6 5 \xC3\xBC", "cl_.txt"},
                      RoundTripCase{"empty_value", "e", "", "e.txt"},
                      RoundTripCase{"empty_key", "", "v", ".txt"},
                      RoundTripCase{"nul_in_value", "n", std::string("a\0b", 3), "n.txt"},
                      RoundTripCase{"parent_folder_key", "../x", "v", "___x.txt"},
                      RoundTripCase{"absolute_key", "/tmp/x", "v", "_tmp_x.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, GetOfKeyNeverSetIsNullAndCreatesTheFolder) {
    auto read = get("never");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_FALSE(read.value().has_value());
    EXPECT_TRUE(fs::is_directory(storage_dir()));
}

TEST_F(StoreTest, RemoveOfKeyNeverSetSucceeds) {
    // The unqualified name finds the store's remove before the C library's, because the test sits
    // inside the value_store namespace.
    EXPECT_TRUE(remove("never").ok());
    EXPECT_TRUE(fs::is_directory(storage_dir()));
    // Empty although the storage folder exists by now: files_under reports files, not folders.
    EXPECT_TRUE(files_under(temp_.path()).empty());
}

TEST_F(StoreTest, SetReplacesTheWholeValue) {
    // The first value is the longer one on purpose: writing over it in place without cutting the
    // file would leave "shorth longer first value".
    ASSERT_TRUE(set("k", "a much longer first value").ok());
    ASSERT_TRUE(set("k", "short").ok());
    EXPECT_EQ(get("k").value(), std::optional<std::string>("short"));
}

// The mapping loses information: "a.b", "a_b" and "a b" all have the stem "a_b", so a set or
// remove through one key acts on the others too.
TEST_F(StoreTest, KeysWithTheSameStemShareOneValue) {
    ASSERT_TRUE(set("a.b", "1").ok());
    EXPECT_EQ(get("a_b").value(), std::optional<std::string>("1"));
    ASSERT_TRUE(remove("a b").ok());
    EXPECT_FALSE(get("a.b").value().has_value());
}

// What each operation answers when the value file or its folder is in the way.
struct FaultCase {
    const char* name;
    std::string key;
    // Puts the obstacle in place before the first store call; it gets the base folder, which does
    // not exist yet at that point.
    std::function<void(const fs::path& base)> arrange;
    std::string get_answer; // "null", or the failure text
    std::string set_answer; // "" for success, else the failure text
    std::string remove_answer;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

// The "value " prefix keeps a stored text apart from the other answers: a stored "null" reads as
// "value null", a missing value as plain "null".
std::string answer_of(const Result<std::optional<std::string>>& read) {
    if (!read.ok()) return read.error();
    return read.value() ? "value " + *read.value() : "null";
}

std::string answer_of(const Result<void>& done) { return done.ok() ? "" : done.error(); }

class FaultTest : public StoreTest, public ::testing::WithParamInterface<FaultCase> {};

// The three calls share one arranged state and run in this order. Where set succeeds it has
// already replaced the broken value, so the empty remove answer in those cases is about the new
// file.
TEST_P(FaultTest, AnswersWithTheOperationsOwnText) {
    const auto& c = GetParam();
    c.arrange(base());
    EXPECT_EQ(answer_of(get(c.key)), c.get_answer);
    EXPECT_EQ(answer_of(set(c.key, "new")), c.set_answer);
    EXPECT_EQ(answer_of(remove(c.key)), c.remove_answer);
    // Checked after failed sets as well, so a set that cannot finish must still clear away its
    // temporary file.
    for (const auto& file : files_under(base())) EXPECT_FALSE(file.ends_with(".tmp")) << file;
}

// With ".txt" this makes a name of 304 bytes, over the 255 that common Linux file systems allow.
// Get and remove treat such a key as having no value, while set has to report the failure.
const std::string kLongKey(300, 'k');

INSTANTIATE_TEST_SUITE_P(
    Cases, FaultTest,
    ::testing::Values(
        FaultCase{"folder_blocked_by_file", "k", [](const fs::path& base) { write_file(base / "Quillmar", "x"); },
                  "Cannot create Quillmar storage directory: Not a directory (os error 20)",
                  "Cannot create Quillmar storage directory: Not a directory (os error 20)",
                  "Cannot create Quillmar storage directory: Not a directory (os error 20)"},
        FaultCase{"storage_folder_is_a_file", "k",
                  [](const fs::path& base) { write_file(base / "Quillmar/storage", "x"); },
                  "Cannot create Quillmar storage directory: Not a directory (os error 20)",
                  "Cannot create Quillmar storage directory: Not a directory (os error 20)",
                  "Cannot create Quillmar storage directory: Not a directory (os error 20)"},
        FaultCase{"value_is_a_folder", "k",
                  [](const fs::path& base) { fs::create_directories(base / "Quillmar/storage/k.txt"); },
                  "Cannot read Quillmar storage value: Is a directory (os error 21)",
                  "Cannot write Quillmar storage value: Is a directory (os error 21)",
                  "Cannot remove Quillmar storage value: Is a directory (os error 21)"},
        // Only a missing file counts as no value; a broken one is reported.
        FaultCase{"value_is_a_symlink_loop", "k",
                  [](const fs::path& base) {
                      fs::create_directories(base / "Quillmar/storage");
                      // The link names itself, relative to its own folder, so opening it fails
                      // with ELOOP. The successful set shows that the link is replaced, not
                      // followed.
                      fs::create_symlink("k.txt", base / "Quillmar/storage/k.txt");
                  },
                  "Cannot read Quillmar storage value: Too many levels of symbolic links (os error 40)", "", ""},
        FaultCase{"value_not_utf8", "k",
                  [](const fs::path& base) { write_file(base / "Quillmar/storage/k.txt", "bad \xFF byte"); },
                  "Cannot read Quillmar storage value: stream did not contain valid UTF-8", "", ""},
        FaultCase{"file_name_too_long", kLongKey, [](const fs::path&) {}, "null",
                  "Cannot write Quillmar storage value: File name too long (os error 36)", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, SetOverABrokenValueStoresTheNewOne) {
    write_file(storage_dir() / "k.txt", "bad \xFF byte");
    ASSERT_TRUE(set("k", "good").ok());
    EXPECT_EQ(get("k").value(), std::optional<std::string>("good"));
}

// The base folder's environment, each variable unset when nullopt; "@"
// stands for the test's temporary folder.
struct BaseCase {
    const char* name;
    std::optional<std::string> localappdata, xdg_data_home, appdata, xdg_config_home, home;
    std::optional<std::string> storage; // nullopt: no base folder
};

void PrintTo(const BaseCase& c, std::ostream* os) { *os << c.name; }

// Does not build on StoreTest, so LOCALAPPDATA comes from the case alone.
class BaseFolderTest : public ::testing::TestWithParam<BaseCase> {
protected:
    // Swaps a leading "@" for the temporary folder, so "@/l" becomes that path plus "/l". Other
    // text, such as "rel" or an empty string, passes unchanged and stays unusable as a base.
    std::string resolve(const std::string& text) const {
        return text.starts_with("@") ? temp_.path().string() + text.substr(1) : text;
    }

    // Keeps two states apart: nullopt removes the variable, while an empty string sets it to
    // nothing. The store must treat both as no choice.
    void apply(const char* name, const std::optional<std::string>& value) {
        if (value) {
            env_.set(name, resolve(*value));
        } else {
            env_.unset(name);
        }
    }

    TempDir temp_;
    ScopedEnv env_;
};

TEST_P(BaseFolderTest, TakesTheFirstUsableBaseAndNeverTheWorkingFolder) {
    const auto& c = GetParam();
    apply("LOCALAPPDATA", c.localappdata);
    apply("XDG_DATA_HOME", c.xdg_data_home);
    apply("APPDATA", c.appdata);
    apply("XDG_CONFIG_HOME", c.xdg_config_home);
    apply("HOME", c.home);
    const fs::path work = temp_.path() / "work";
    fs::create_directories(work);
    const fs::path previous = fs::current_path();
    // Working from an empty folder makes a wrongly accepted relative base visible: "rel" would be
    // created here and fail the emptiness check below.
    fs::current_path(work);

    auto stored = set("k", "v");
    auto read = get("k");
    auto removed = remove("k");
    // Restored before the first assertion, since a fatal one leaves the test at once and the
    // process would stay in a folder that is about to be deleted.
    fs::current_path(previous);

    EXPECT_TRUE(fs::is_empty(work));
    if (c.storage) {
        ASSERT_TRUE(stored.ok()) << stored.error();
        EXPECT_EQ(read.value(), std::optional<std::string>("v"));
        EXPECT_TRUE(removed.ok());
        EXPECT_TRUE(fs::is_directory(resolve(*c.storage)));
    } else {
        EXPECT_EQ(stored.error(), "Application data directory not found");
        EXPECT_EQ(read.error(), "Application data directory not found");
        EXPECT_EQ(removed.error(), "Application data directory not found");
        EXPECT_TRUE(files_under(temp_.path()).empty());
    }
}

const std::optional<std::string> unset;

// HOME's .local/share comes before APPDATA, so "appdata_next" has to leave HOME unset. In the
// mixed case LOCALAPPDATA is empty, XDG_DATA_HOME and HOME are relative and APPDATA holds the byte
// FF, which leaves XDG_CONFIG_HOME to win with "@/c".
INSTANTIATE_TEST_SUITE_P(
    Cases, BaseFolderTest,
    ::testing::Values(
        BaseCase{"localappdata_first", "@/l", "@/x", "@/a", "@/c", "@/h", "@/l/Quillmar/storage"},
        BaseCase{"xdg_data_home_for_localappdata", unset, "@/x", "@/a", "@/c", "@/h", "@/x/Quillmar/storage"},
        BaseCase{"home_data_for_localappdata", unset, unset, "@/a", "@/c", "@/h",
                 "@/h/.local/share/Quillmar/storage"},
        BaseCase{"appdata_next", unset, unset, "@/a", "@/c", unset, "@/a/Quillmar/storage"},
        BaseCase{"xdg_config_home_for_appdata", unset, unset, unset, "@/c", unset, "@/c/Quillmar/storage"},
        BaseCase{"empty_relative_and_non_utf8_are_unset", "", "rel", "@/a\xFF", "@/c", "rel", "@/c/Quillmar/storage"},
        BaseCase{"all_unusable", "", "rel", "", "rel", "", unset},
        BaseCase{"none", unset, unset, unset, unset, unset, unset}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quillmar::value_store
