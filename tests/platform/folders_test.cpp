/*
 * Pins the order in which the environment decides the user's data, configuration and profile
 * folders. A Windows-style variable comes first, then the XDG one where there is one, then a path
 * built from HOME. The known-folder lookup skips LOCALAPPDATA and can go on to the password
 * database.
 */
#include "platform/folders.h"

#include <gtest/gtest.h>

#include "support/scoped_env.h"

namespace quillmar::platform {
namespace {

using quillmar::testing::ScopedEnv;

struct FolderCase {
    const char* name;
    std::optional<std::string> localappdata, xdg_data_home, home;
    std::optional<std::string> expected;
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

// An empty string is set as such, while nullopt removes the variable, so the table can test the
// two separately.
void apply(ScopedEnv& env, const char* name, const std::optional<std::string>& value) {
    if (value) {
        env.set(name, *value);
    } else {
        env.unset(name);
    }
}

class LocalAppDataTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(LocalAppDataTest, TakesFirstUsableChoice) {
    const auto& c = GetParam();
    ScopedEnv env;
    apply(env, "LOCALAPPDATA", c.localappdata);
    apply(env, "XDG_DATA_HOME", c.xdg_data_home);
    apply(env, "HOME", c.home);
    auto dir = local_app_data_dir();
    // Fatal on purpose: past this point a folder that was found implies an expected one, so the
    // dereference below is valid.
    ASSERT_EQ(dir.has_value(), c.expected.has_value());
    if (dir) {
        EXPECT_EQ(dir->string(), *c.expected);
    }
}

// A value that is empty, relative or not UTF-8 counts as unset and the search moves on: with
// "rel/dir" and "also-rel" both passed over, HOME "/h" gives "/h/.local/share".
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalAppDataTest,
    ::testing::Values(
        FolderCase{"variable_first", "/l", "/x", "/h", "/l"},
        FolderCase{"xdg_next", std::nullopt, "/x", "/h", "/x"},
        FolderCase{"home_last", std::nullopt, std::nullopt, "/h", "/h/.local/share"},
        FolderCase{"empty_is_unset", "", std::nullopt, "/h", "/h/.local/share"},
        FolderCase{"relative_is_unset", "rel/dir", "also-rel", "/h", "/h/.local/share"},
        FolderCase{"non_utf8_is_unset", "/bad\xFF", std::nullopt, "/h", "/h/.local/share"},
        FolderCase{"none", std::nullopt, std::nullopt, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Starts from the last choice and adds the stronger variables one at a time, so each new answer
// must win over those still set.
TEST(FoldersTest, AppDataFallsBackToXdgConfigThenHome) {
    ScopedEnv env;
    env.unset("APPDATA").unset("XDG_CONFIG_HOME").set("HOME", "/h");
    EXPECT_EQ(app_data_dir()->string(), "/h/.config");
    env.set("XDG_CONFIG_HOME", "/c");
    EXPECT_EQ(app_data_dir()->string(), "/c");
    env.set("APPDATA", "/a");
    EXPECT_EQ(app_data_dir()->string(), "/a");
}

TEST(FoldersTest, UserProfileFallsBackToHome) {
    ScopedEnv env;
    env.unset("USERPROFILE").set("HOME", "/h");
    EXPECT_EQ(user_profile_dir()->string(), "/h");
    env.set("USERPROFILE", "/u");
    EXPECT_EQ(user_profile_dir()->string(), "/u");
}

// LOCALAPPDATA stays at "/l" throughout, so either answer would change if the lookup read it.
TEST(FoldersTest, KnownFolderNeverReadsLocalAppData) {
    ScopedEnv env;
    env.set("LOCALAPPDATA", "/l").set("XDG_DATA_HOME", "/x");
    EXPECT_EQ(local_app_data_known_folder().value().string(), "/x");
    env.unset("XDG_DATA_HOME").set("HOME", "/h");
    EXPECT_EQ(local_app_data_known_folder().value().string(), "/h/.local/share");
}

TEST(FoldersTest, KnownFolderFallsBackToPasswordDatabaseHome) {
    ScopedEnv env;
    env.unset("XDG_DATA_HOME").unset("HOME");
    auto dir = local_app_data_known_folder();
    ASSERT_TRUE(dir.ok()) << dir.error();
    // The account's home differs between machines, so only the fixed last part and the path being
    // absolute are checked.
    EXPECT_EQ(dir.value().filename(), "share");
    EXPECT_TRUE(dir.value().is_absolute());
}

} // namespace
} // namespace quillmar::platform
