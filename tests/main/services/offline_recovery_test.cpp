/*
 * Runs the backup, read and remove calls for offline sales against a real folder, checking both
 * the returned result or error text and the files left behind. A sale with id A is kept as A.json,
 * and A.tmp stands beside it while a backup is unfinished, so many cases place one or both by
 * hand. Reading sorts the entries into sales and unreadable names, and removal takes an id's two
 * files away. The fixture points XDG_DATA_HOME into its own temp folder before a test body runs,
 * which the calls rely on to find their folder.
 */
#include "main/services/offline_recovery.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "common/json_text.h"
#include "main/services/file_tree.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace quillmar::offline_recovery {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using quillmar::testing::files_under;
using quillmar::testing::read_file;
using quillmar::testing::ScopedEnv;
using quillmar::testing::TempDir;
using quillmar::testing::write_file;

// GoogleTest builds a new fixture object for each test, so no case sees files left by another.
class RecoveryTest : public ::testing::Test {
protected:
    RecoveryTest() {
        env_.set("XDG_DATA_HOME", (temp_.path() / "data").string());
        // The storage variable must play no part here.
        env_.set("LOCALAPPDATA", (temp_.path() / "decoy").string());
    }

    fs::path dir() const { return temp_.path() / "data" / "Dornvale" / "QuillmarOfflineRecovery"; }

    // A failed read is recorded but does not stop the test, because ASSERT macros cannot be used
    // in a function that returns a value. The null JSON returned then makes the caller's
    // comparisons fail rather than reading a missing value.
    nlohmann::ordered_json read_ok() {
        auto list = read_offline_sales();
        EXPECT_TRUE(list.ok()) << list.error();
        return list.ok() ? list.value() : nlohmann::ordered_json();
    }

    // Members are destroyed in reverse order, so env_ goes before the folder its variables point
    // into.
    TempDir temp_;
    ScopedEnv env_;
};

// The smallest sale that reads back as one: id "A" gives {"id":"A","requestPayload":{"total":5}}.
json sale_with_id(const std::string& id) { return json{{"id", id}, {"requestPayload", {{"total", 5}}}}; }

// The name is kept apart from the id because GoogleTest accepts only letters, digits and
// underscores in a case name, while the ids hold slashes, dots and even a NUL.
struct IdentityCase {
    const char* name;
    std::string id;
    bool valid;
};

// GoogleTest finds this by argument lookup and prints the case name for the parameter instead of
// its raw bytes.
void PrintTo(const IdentityCase& c, std::ostream* os) { *os << c.name; }

class IdentityTest : public RecoveryTest, public ::testing::WithParamInterface<IdentityCase> {};

TEST_P(IdentityTest, AcceptsOnlyShortPlainNames) {
    const auto& c = GetParam();
    const std::string invalid = "Invalid offline receipt identity";
    // All three calls run before the branch, so a bad id must be refused by each one on its own.
    // Backup comes before removal, which lets the valid cases end with no file too.
    auto path = offline_backup_path(dir(), c.id);
    auto backed_up = backup_offline_sale(sale_with_id(c.id));
    auto removed = remove_offline_backup(c.id);
    if (c.valid) {
        EXPECT_EQ(path.value(), dir() / (c.id + ".json"));
        EXPECT_TRUE(backed_up.ok()) << backed_up.error();
        EXPECT_TRUE(removed.ok()) << removed.error();
    } else {
        EXPECT_EQ(path.error(), invalid);
        EXPECT_EQ(backed_up.error(), invalid);
        EXPECT_EQ(removed.error(), invalid);
    }
    // Nothing is left anywhere, inside the folder or outside it.
    EXPECT_TRUE(files_under(temp_.path()).empty());
}

// The length limit is tested on both sides, at 200 and 201 bytes. The NUL case passes its length
// of 3 explicitly; built from the bare literal, the string would end at the NUL and become the
// valid id "a".
INSTANTIATE_TEST_SUITE_P(
    Cases, IdentityTest,
    ::testing::Values(IdentityCase{"receipt_number", "O1734270000000-7K2QZ", true},
                      IdentityCase{"underscore_and_cases", "a_B-9", true},
                      IdentityCase{"exactly_200_bytes", std::string(200, 'a'), true},
                      IdentityCase{"201_bytes", std::string(201, 'a'), false}, IdentityCase{"empty", "", false},
                      IdentityCase{"dot", "a.b", false}, IdentityCase{"space", "a b", false},
                      IdentityCase{"non_ascii_letter", "caf\xC3\xA9", false},
                      IdentityCase{"parent_folder", "../x", false}, IdentityCase{"dot_dot", "..", false},
                      IdentityCase{"absolute_path", "/tmp/x", false}, IdentityCase{"slash_inside", "a/b", false},
                      IdentityCase{"nul", std::string("a\0b", 3), false}),
    [](const auto& info) { return std::string(info.param.name); });

struct MissingIdCase {
    const char* name;
    const char* sale;
};

void PrintTo(const MissingIdCase& c, std::ostream* os) { *os << c.name; }

// These ids are absent or not strings, which gives a different error from a string id with
// forbidden characters. An array holding an object with an id counts as missing too, since only
// the top level is looked at.
class MissingIdTest : public RecoveryTest, public ::testing::WithParamInterface<MissingIdCase> {};

TEST_P(MissingIdTest, RefusesAndStillCreatesTheFolder) {
    EXPECT_EQ(backup_offline_sale(json::parse(GetParam().sale)).error(), "Missing receipt identity");
    EXPECT_TRUE(fs::is_directory(dir()));
    EXPECT_TRUE(fs::is_empty(dir()));
}

INSTANTIATE_TEST_SUITE_P(Cases, MissingIdTest,
                         ::testing::Values(MissingIdCase{"numeric_id", R"({"id":12,"requestPayload":{}})"},
                                           MissingIdCase{"null_id", R"({"id":null,"requestPayload":{}})"},
                                           MissingIdCase{"no_id", R"({"requestPayload":{}})"},
                                           MissingIdCase{"array", R"([{"id":"A"}])"},
                                           MissingIdCase{"string", R"("A")"}, MissingIdCase{"null", "null"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecoveryTest, BackupWritesCompactSortedJsonThroughTheTemporaryFile) {
    json sale = json::parse(R"({"requestPayload":{"z":[1,{"b":"\u00e9","a":null}],"a":"x\n"},"id":"A1","meta":1})");
    ASSERT_TRUE(backup_offline_sale(sale).ok());
    EXPECT_EQ(read_file(dir() / "A1.json"),
              "{\"id\":\"A1\",\"meta\":1,\"requestPayload\":{\"a\":\"x\\n\",\"z\":[1,{\"a\":null,\"b\":\"\xC3\xA9\"}]}}");
    // A1.tmp must be gone once the backup has succeeded.
    EXPECT_EQ(files_under(dir()), std::set<std::string>{"A1.json"});
}

// A repeated backup of the same id reports success but leaves the first content, so a caller may
// retry without overwriting what was saved.
TEST_F(RecoveryTest, FirstBackupStays) {
    ASSERT_TRUE(backup_offline_sale(json{{"id", "A"}, {"requestPayload", 1}}).ok());
    ASSERT_TRUE(backup_offline_sale(json{{"id", "A"}, {"requestPayload", 2}}).ok());
    EXPECT_EQ(read_file(dir() / "A.json"), R"({"id":"A","requestPayload":1})");
}

// A sale is capped as a stored value is, at 16 MiB as written; at the
// ceiling it passes.
TEST_F(RecoveryTest, BackupRefusesASaleOver16MiBAndWritesNothing) {
    constexpr std::size_t kMiB = 1024 * 1024;
    // {"id":"A","requestPayload":"..."} is 30 bytes around its payload.
    auto sale = [](std::size_t bytes) { return json{{"id", "A"}, {"requestPayload", std::string(bytes - 30, 'p')}}; };
    // Checks the helper's own arithmetic first: 100 bytes asked for means 70 of payload plus 30
    // around it. If the written form changed, the limits below would be off without notice.
    ASSERT_EQ(json_text::write_compact(sale(100)).size(), 100u);

    EXPECT_EQ(backup_offline_sale(sale(16 * kMiB + 1)).error(),
              "Cannot write Quillmar offline sale: the sale is larger than 16 MiB");
    EXPECT_EQ(files_under(dir()), std::set<std::string>{});
    ASSERT_TRUE(backup_offline_sale(sale(16 * kMiB)).ok());
    EXPECT_EQ(fs::file_size(dir() / "A.json"), 16 * kMiB);
}

TEST_F(RecoveryTest, BackupReplacesALeftoverPartialTemporary) {
    write_file(dir() / "A.tmp", R"({"id":"A","requestPa)");
    // Shows that the leftover is really seen as damaged before the new backup takes its place.
    EXPECT_EQ(read_ok()["unreadable"], nlohmann::ordered_json::array({"A.tmp"}));
    ASSERT_TRUE(backup_offline_sale(sale_with_id("A")).ok());
    EXPECT_EQ(files_under(dir()), std::set<std::string>{"A.json"});
    EXPECT_EQ(read_file(dir() / "A.json"), json_text::write_compact(sale_with_id("A")));
}

TEST_F(RecoveryTest, BackupReplacesADanglingLink) {
    fs::create_directories(dir());
    // The relative target resolves inside the same folder, so the link points to itself and never
    // reaches a file. It must not pass for an existing first backup, which would be left in place
    // and the sale lost.
    fs::create_symlink("A.json", dir() / "A.json");
    ASSERT_TRUE(backup_offline_sale(sale_with_id("A")).ok());
    EXPECT_FALSE(fs::is_symlink(dir() / "A.json"));
    EXPECT_EQ(read_file(dir() / "A.json"), json_text::write_compact(sale_with_id("A")));
}

TEST_F(RecoveryTest, BackupFailsWithTheSystemTextAndCommitsNothing) {
    // A folder with the temporary's name makes opening it for writing fail, before there is
    // anything to commit.
    fs::create_directories(dir() / "A.tmp");
    EXPECT_EQ(backup_offline_sale(sale_with_id("A")).error(), "Is a directory (os error 21)");
    EXPECT_FALSE(fs::exists(dir() / "A.json"));
}

TEST_F(RecoveryTest, EveryCommandFailsWhenTheFolderCannotBeMade) {
    // A plain file stands where a parent folder is needed, so the recovery folder cannot be
    // created. Reading and removing need that folder as well and give the same error.
    write_file(temp_.path() / "data" / "Dornvale", "x");
    const std::string text = "Not a directory (os error 20)";
    EXPECT_EQ(backup_offline_sale(sale_with_id("A")).error(), text);
    EXPECT_EQ(read_offline_sales().error(), text);
    EXPECT_EQ(remove_offline_backup("A").error(), text);
}

TEST_F(RecoveryTest, ReadOfNothingCreatesTheFolderAndAnswersEmptyListsInOrder) {
    // Comparing the text, not the parsed value, also fixes the order of the two keys.
    EXPECT_EQ(json_text::write_ordered(read_ok()), R"({"sales":[],"unreadable":[]})");
    EXPECT_TRUE(fs::is_directory(dir()));
}

TEST_F(RecoveryTest, ReadAnswersSalesFirstWithSortedKeys) {
    // The input has z first and b before a; both levels must come back sorted, while the outer
    // answer keeps sales ahead of unreadable.
    ASSERT_TRUE(backup_offline_sale(json::parse(R"({"z":1,"id":"A","requestPayload":{"b":1,"a":2}})")).ok());
    write_file(dir() / "B.json", "[]");
    EXPECT_EQ(json_text::write_ordered(read_ok()),
              R"({"sales":[{"id":"A","requestPayload":{"a":2,"b":1},"z":1}],"unreadable":["B.json"]})");
}

// Reading does not merge by id: a whole temporary counts as a sale in its own right, even beside
// its committed twin.
TEST_F(RecoveryTest, SaleInBothFilesIsListedTwice) {
    ASSERT_TRUE(backup_offline_sale(sale_with_id("A")).ok());
    write_file(dir() / "A.tmp", json_text::write_compact(sale_with_id("A")));
    auto list = read_ok();
    EXPECT_EQ(list["sales"].size(), 2u);
    EXPECT_TRUE(list["unreadable"].empty());
}

// Backup asks only for a usable id, whereas reading also wants a requestPayload. Such a sale is
// therefore stored without complaint and later listed by file name.
TEST_F(RecoveryTest, BackupWithoutRequestPayloadIsKeptButReadsAsUnreadable) {
    ASSERT_TRUE(backup_offline_sale(json{{"id", "A"}}).ok());
    EXPECT_EQ(read_ok()["unreadable"], nlohmann::ordered_json::array({"A.json"}));
}

TEST_F(RecoveryTest, RemoveDeletesBothFilesAndMissingOnesAreFine) {
    ASSERT_TRUE(backup_offline_sale(sale_with_id("A")).ok());
    write_file(dir() / "A.tmp", "partial");
    write_file(dir() / "B.json", "{}");
    ASSERT_TRUE(remove_offline_backup("A").ok());
    EXPECT_EQ(files_under(dir()), std::set<std::string>{"B.json"});
    // Neither file exists any more, so removing twice is a success and not an error.
    EXPECT_TRUE(remove_offline_backup("A").ok());
}

TEST_F(RecoveryTest, FailedRemovalOfTheCommittedFileKeepsTheTemporary) {
    // The folder is empty, so a call that also deletes empty folders would succeed here; removal
    // must fail on it instead. The committed file is tried first, and its failure has to stop the
    // work before the temporary is touched.
    fs::create_directories(dir() / "A.json");
    write_file(dir() / "A.tmp", "partial");
    EXPECT_EQ(remove_offline_backup("A").error(), "Is a directory (os error 21)");
    EXPECT_TRUE(fs::exists(dir() / "A.tmp"));
}

// One entry of the recovery folder and what reading makes of it.
enum class Seen { sale, unreadable, ignored };

struct EntryCase {
    const char* name;
    std::string file_name;
    std::optional<std::string> content; // nullopt: a folder of that name
    Seen seen;
    std::string listed_name = {}; // in `unreadable`, when it differs from file_name
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

const std::string kSale = R"({"id":"S","requestPayload":{"lines":[1]}})";

// File names are all different so that the whole table can also be placed in one folder.
// Extensions are matched by exact case and only the last one counts, so I5.json.bak is ignored,
// and a bare .json has no extension at all. A byte that is not UTF-8, such as FF in a name, is
// listed as the replacement character EF BF BD.
const std::vector<EntryCase>& entry_cases() {
    static const std::vector<EntryCase> cases = {
        {"committed_sale", "S1.json", kSale, Seen::sale},
        {"payload_null", "S2.json", R"({"id":"S","requestPayload":null})", Seen::sale},
        {"complete_temporary", "S3.tmp", kSale, Seen::sale},
        {"surrounding_whitespace", "S4.json", " \n" + kSale + "\r\n\t", Seen::sale},
        {"id_unlike_file_name", "S5.json", R"({"id":"other.id","requestPayload":1})", Seen::sale},
        {"partial_temporary", "U1.tmp", R"({"id":"U1","requestPay)", Seen::unreadable},
        {"empty_file", "U2.json", "", Seen::unreadable},
        {"invalid_utf8", "U3.json", "{\"id\":\"U\xFF\",\"requestPayload\":1}", Seen::unreadable},
        {"invalid_json", "U4.json", "{id: U4}", Seen::unreadable},
        {"text_after_value", "U5.json", kSale + " x", Seen::unreadable},
        {"not_an_object", "U6.json", R"(["S"])", Seen::unreadable},
        {"no_id", "U7.json", R"({"requestPayload":1})", Seen::unreadable},
        {"numeric_id", "U8.json", R"({"id":8,"requestPayload":1})", Seen::unreadable},
        {"no_request_payload", "U9.json", R"({"id":"U9"})", Seen::unreadable},
        {"folder_named_json", "U10.json", std::nullopt, Seen::unreadable},
        {"name_not_utf8", "U\xFF.json", "x", Seen::unreadable, "U\xEF\xBF\xBD.json"},
        {"upper_case_extension", "I1.JSON", kSale, Seen::ignored},
        {"mixed_case_temporary", "I2.Tmp", kSale, Seen::ignored},
        {"other_extension", "I3.txt", kSale, Seen::ignored},
        {"no_extension", "I4", kSale, Seen::ignored},
        {"only_a_leading_dot", ".json", kSale, Seen::ignored},
        {"json_before_other_extension", "I5.json.bak", kSale, Seen::ignored},
    };
    return cases;
}

void place(const fs::path& dir, const EntryCase& c) {
    if (c.content) {
        write_file(dir / c.file_name, *c.content);
    } else {
        fs::create_directories(dir / c.file_name);
    }
}

std::string listed_name(const EntryCase& c) { return c.listed_name.empty() ? c.file_name : c.listed_name; }

class EntryTest : public RecoveryTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryTest, ReadsEachEntryAsSaleUnreadableOrNothing) {
    const auto& c = GetParam();
    place(dir(), c);
    auto list = read_ok();
    // Both expected lists start empty and at most one gets an entry. Since both are compared, an
    // ignored file must be absent from the sales and from the unreadable names.
    auto sales = nlohmann::ordered_json::array();
    auto unreadable = nlohmann::ordered_json::array();
    // Parsing into the sorted JSON type before converting gives the expected sale sorted keys, as
    // the read answer has.
    if (c.seen == Seen::sale) sales.push_back(nlohmann::ordered_json(*json_text::parse(*c.content)));
    if (c.seen == Seen::unreadable) unreadable.push_back(listed_name(c));
    EXPECT_EQ(list["sales"], sales);
    EXPECT_EQ(list["unreadable"], unreadable);
}

INSTANTIATE_TEST_SUITE_P(Cases, EntryTest, ::testing::ValuesIn(entry_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// With the whole table in one folder, 5 sales and 11 unreadable names must come out together, so a
// damaged file cannot end the reading early or hide its neighbours.
TEST_F(RecoveryTest, ReadsAFolderOfGoodPartialAndCorruptFilesWithoutChangingIt) {
    std::vector<std::string> sales, unreadable;
    for (const auto& c : entry_cases()) {
        place(dir(), c);
        if (c.seen == Seen::sale) sales.push_back(json_text::write_compact(*json_text::parse(*c.content)));
        if (c.seen == Seen::unreadable) unreadable.push_back(listed_name(c));
    }
    // This holds file names, so the comparison at the end shows that reading added, renamed and
    // removed none.
    const auto before = files_under(dir());

    auto list = read_ok();
    std::vector<std::string> read_sales, read_unreadable;
    for (const auto& sale : list["sales"]) read_sales.push_back(json_text::write_ordered(sale));
    for (const auto& name : list["unreadable"]) read_unreadable.push_back(name.get<std::string>());
    // The listing order is the file system's.
    std::ranges::sort(sales);
    std::ranges::sort(read_sales);
    std::ranges::sort(unreadable);
    std::ranges::sort(read_unreadable);
    EXPECT_EQ(read_sales, sales);
    EXPECT_EQ(read_unreadable, unreadable);
    EXPECT_EQ(files_under(dir()), before);
}

} // namespace
} // namespace quillmar::offline_recovery
