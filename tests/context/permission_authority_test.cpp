/*
 * Checks which plugin commands a page may call, given the command key, the window's label and the
 * page's address. Two lists, the granted and the refused commands, are expanded into keys of the
 * form `plugin:<plugin>|<command>`. They are compared with the program's own tables and then drive
 * parameterized tests that put each key to a freshly built authority. A table of single calls adds
 * unusual addresses, window labels and unknown keys. The expected texts tell two refusals apart:
 * `not allowed by ACL` for a command that is known, `not found` for one that is not.
 */
#include "context/permission_authority.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "context/permission_table.h"
#include "context/ungranted_commands.h"

namespace quillmar::context {
namespace {

// The address lies below the origin's root, so a grant for it also shows that the path plays no
// part in the origin match.
constexpr std::string_view kPageUri = "quillmar-app://localhost/sales/pos";

using CommandGroups = std::vector<std::pair<std::string, std::string>>;

// The keys of each plugin's blank-separated command names.
std::vector<std::string> keys_of(const CommandGroups& groups) {
    // Extraction from the stream splits at any run of blanks, so the string pieces in the lists
    // below need a blank where they join; without it two names would fuse into one key.
    // `{"opener", "open_url"}` gives `plugin:opener|open_url`. Order and repeated names are kept.
    std::vector<std::string> keys;
    for (const auto& [plugin, commands] : groups) {
        std::istringstream words(commands);
        for (std::string command; words >> command;) keys.push_back("plugin:" + plugin + "|" + command);
    }
    return keys;
}

// Every command a page in window `main` on the application's origin may call.
std::vector<std::string> granted_keys() {
    // Written out apart from kAllowedCommands, so a command added to or dropped from that table
    // fails GrantsExactlyTheResolvedCommands until this list is changed as well.
    const CommandGroups groups{
        {"app", "bundle_type framework_version identifier name version"},
        {"event", "emit emit_to listen unlisten"},
        {"image", "from_bytes from_path new rgba size"},
        {"menu",
         "append create_default get insert is_checked is_enabled items new popup prepend remove remove_at "
         "set_accelerator set_as_app_menu set_as_help_menu_for_nsapp set_as_window_menu "
         "set_as_windows_menu_for_nsapp set_checked set_enabled set_icon set_text text"},
        {"opener", "open_url"},
        {"path", "basename dirname extname is_absolute join normalize resolve resolve_directory"},
        {"process", "exit restart"},
        {"resources", "close"},
        {"tray",
         "get_by_id new remove_by_id set_icon set_icon_as_template set_menu set_show_menu_on_left_click "
         "set_temp_dir_path set_title set_tooltip set_visible"},
        {"updater", "check download download_and_install install"},
        {"webview", "get_all_webviews internal_toggle_devtools set_webview_zoom webview_position webview_size"},
        {"window",
         "available_monitors current_monitor cursor_position destroy get_all_windows inner_position inner_size "
         "internal_toggle_maximize is_always_on_top is_closable is_decorated is_enabled is_focused is_fullscreen "
         "is_maximizable is_maximized is_minimizable is_minimized is_resizable is_visible monitor_from_point "
         "outer_position outer_size primary_monitor scale_factor theme title"},
    };
    return keys_of(groups);
}

// Commands of the program's namespaces that no grant covers.
std::vector<std::string> refused_keys() {
    // Grants go by the full key, not by plugin or by command name alone. app, webview, window and
    // opener have commands in both lists, and `set_icon` is granted for menu and tray but refused
    // for window. A command that gains a grant has to move from this list to the one above.
    const CommandGroups groups{
        {"app",
         "app_hide app_show default_window_icon fetch_data_store_identifiers remove_data_store set_app_theme "
         "set_dock_visibility"},
        {"webview",
         "clear_all_browsing_data create_webview create_webview_window print reparent set_webview_auto_resize "
         "set_webview_background_color set_webview_focus set_webview_position set_webview_size webview_close "
         "webview_hide webview_show"},
        {"window",
         "center close create hide maximize minimize request_user_attention set_always_on_bottom "
         "set_always_on_top set_background_color set_badge_count set_badge_label set_closable "
         "set_content_protected set_cursor_grab set_cursor_icon set_cursor_position set_cursor_visible "
         "set_decorations set_effects set_enabled set_focus set_focusable set_fullscreen set_icon "
         "set_ignore_cursor_events set_max_size set_maximizable set_min_size set_minimizable set_overlay_icon "
         "set_position set_progress_bar set_resizable set_shadow set_simple_fullscreen set_size "
         "set_size_constraints set_skip_taskbar set_theme set_title set_title_bar_style "
         "set_visible_on_all_workspaces show start_dragging start_resize_dragging toggle_maximize unmaximize "
         "unminimize"},
        {"opener", "open_path reveal_item_in_dir"},
        {"deep-link", "get_current is_registered register unregister"},
        {"dialog", "ask confirm message open save"},
        {"fs",
         "copy_file create exists fstat ftruncate lstat mkdir open read read_dir read_file read_text_file "
         "read_text_file_lines read_text_file_lines_next remove rename seek size stat truncate unwatch watch write "
         "write_file write_text_file"},
        {"shell", "execute kill open spawn stdin_write"},
    };
    return keys_of(groups);
}

TEST(PermissionTableTest, GrantsExactlyTheResolvedCommands) {
    auto expected = granted_keys();
    std::set<std::string> table;
    // Both sides go into sets, so the order of the table does not matter, and a key missing on
    // either side fails the comparison.
    for (const auto& entry : kAllowedCommands) table.insert(std::string(entry.key));
    // Counted on the vector, because the sets compared next would hide a name that is listed
    // twice.
    EXPECT_EQ(expected.size(), 95u);
    EXPECT_EQ(table, std::set<std::string>(expected.begin(), expected.end()));
}

// The commands the manifests define beyond the granted ones: every other
// name is not found.
TEST(PermissionTableTest, KnowsExactlyTheUngrantedCommands) {
    auto expected = refused_keys();
    std::set<std::string> table(kUngrantedCommands.begin(), kUngrantedCommands.end());
    EXPECT_EQ(table, std::set<std::string>(expected.begin(), expected.end()));
}

// Each granted key runs through three tests. The first uses the right window and address, the
// other two change just one of them, so a refusal can be put down to that one argument.
class GrantedCommandTest : public ::testing::TestWithParam<std::string> {};

TEST_P(GrantedCommandTest, MainWindowOnTheApplicationOriginIsGranted) {
    // Each test builds its own authority, so the keys are checked independently of one another and
    // of their order.
    auto authority = build_permission_authority();
    auto grant = authority.check(GetParam(), "main", kPageUri);
    // A refusal ends the test here, since value() below is meaningful only for a grant.
    ASSERT_TRUE(grant.ok()) << grant.error();
    // Only the open-URL command carries a scope.
    EXPECT_EQ(grant.value().command_scope != nullptr, GetParam() == "plugin:opener|open_url");
}

// Key and address are the ones granted above, so the window label alone brings the refusal. The
// command is known, which is why the text is the ACL one and not `not found`.
TEST_P(GrantedCommandTest, PrintWebViewIsRefused) {
    auto authority = build_permission_authority();
    auto grant = authority.check(GetParam(), "quillmar-print-worker", kPageUri);
    ASSERT_FALSE(grant.ok());
    EXPECT_EQ(grant.error(), "Command " + GetParam() + " not allowed by ACL");
}

// Here the window is the granted one and the address is foreign: the label `main` is not enough by
// itself once the window shows a page of another origin.
TEST_P(GrantedCommandTest, AnotherOriginInMainIsRefused) {
    auto authority = build_permission_authority();
    auto grant = authority.check(GetParam(), "main", "https://example.com/");
    ASSERT_FALSE(grant.ok());
    EXPECT_EQ(grant.error(), "Command " + GetParam() + " not allowed by ACL");
}

// Turns a key into a test name, for which GoogleTest accepts only letters, digits and underscores.
// `plugin:deep-link|get_current` becomes `deep_link_get_current`. Names have to be unique within a
// suite, so two keys that differ in punctuation alone would clash.
std::string key_name(const ::testing::TestParamInfo<std::string>& info) {
    std::string name;
    // The first 7 characters are `plugin:`; substr throws for a key shorter than that. The cast is
    // needed because isalnum is undefined for negative char values.
    for (char c : info.param.substr(7)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(All, GrantedCommandTest, ::testing::ValuesIn(granted_keys()), key_name);

// Window and address are those that succeed for granted keys, so here the command itself is the
// reason for the refusal.
class RefusedCommandTest : public ::testing::TestWithParam<std::string> {};

TEST_P(RefusedCommandTest, IsNotAllowedByAcl) {
    auto authority = build_permission_authority();
    auto grant = authority.check(GetParam(), "main", kPageUri);
    ASSERT_FALSE(grant.ok());
    EXPECT_EQ(grant.error(), "Command " + GetParam() + " not allowed by ACL");
}

INSTANTIATE_TEST_SUITE_P(All, RefusedCommandTest, ::testing::ValuesIn(refused_keys()), key_name);

// One call and its expected answer. `name` becomes the test's name, so it has to be unique and
// made of letters and digits.
struct CallCase {
    std::string name;
    std::string key;
    std::string window;
    std::string origin;
    std::string error;  // empty: granted
};

// GoogleTest finds this function through the namespace of CallCase, so it has to stay beside the
// type. Without it a failure message would show the object's raw bytes.
void PrintTo(const CallCase& c, std::ostream* os) { *os << c.name; }

class CallTest : public ::testing::TestWithParam<CallCase> {};

TEST_P(CallTest, AnswersAsExpected) {
    const auto& c = GetParam();
    // The authority is a temporary that ends with this statement; what follows reads only the
    // success flag and the error text, not the scope pointer.
    auto grant = build_permission_authority().check(c.key, c.window, c.origin);
    if (c.error.empty()) {
        EXPECT_TRUE(grant.ok()) << grant.error();
    } else {
        ASSERT_FALSE(grant.ok());
        EXPECT_EQ(grant.error(), c.error);
    }
}

// This key is granted to `main` on the application's origin, so in the cases that use it only the
// window or the address can bring a refusal.
const std::string kVersion = "plugin:app|version";
const std::string kVersionRefused = "Command plugin:app|version not allowed by ACL";

// The address cases vary scheme, host, port and user info; a query or fragment does no harm.
// Window labels match whole and by case, so `Main` and `main2` fail. Whether a command exists is
// settled before permission: an unknown key is `not found` even from `quillmar-print-worker` on
// `about:blank`. A command exists only under its own plugin, so `set_webview_zoom`, known to
// webview, is not found for window.
INSTANTIATE_TEST_SUITE_P(
    All, CallTest,
    ::testing::Values(
        CallCase{"OriginRoot", kVersion, "main", "quillmar-app://localhost", ""},
        CallCase{"OriginWithQuery", kVersion, "main", "quillmar-app://localhost/login?next=%2F#top", ""},
        CallCase{"OriginHttpLocalhost", kVersion, "main", "http://localhost/", kVersionRefused},
        CallCase{"OriginOtherHost", kVersion, "main", "quillmar-app://evil/", kVersionRefused},
        CallCase{"OriginWithPort", kVersion, "main", "quillmar-app://localhost:8080/", kVersionRefused},
        CallCase{"OriginWithUser", kVersion, "main", "quillmar-app://user@localhost/", kVersionRefused},
        CallCase{"OriginLinkScheme", kVersion, "main", "quillmar://localhost/", kVersionRefused},
        CallCase{"OriginBlank", kVersion, "main", "about:blank", kVersionRefused},
        CallCase{"OriginEmpty", kVersion, "main", "", kVersionRefused},
        CallCase{"WindowCase", kVersion, "Main", "quillmar-app://localhost/", kVersionRefused},
        CallCase{"WindowLonger", kVersion, "main2", "quillmar-app://localhost/", kVersionRefused},
        CallCase{"UnknownPlugin", "plugin:nothing|version", "main", "quillmar-app://localhost/",
                 "Command plugin:nothing|version not found"},
        CallCase{"PluginCase", "plugin:App|version", "main", "quillmar-app://localhost/",
                 "Command plugin:App|version not found"},
        CallCase{"NoCommandPart", "plugin:window", "main", "quillmar-app://localhost/",
                 "Command plugin:window not found"},
        CallCase{"UnknownCommandOfKnownPlugin", "plugin:window|frobnicate", "main", "quillmar-app://localhost/",
                 "Command plugin:window|frobnicate not found"},
        CallCase{"UnknownCommandOfUngrantedPlugin", "plugin:dialog|print", "main", "quillmar-app://localhost/",
                 "Command plugin:dialog|print not found"},
        CallCase{"UnknownCommandOtherWindow", "plugin:fs|format_disk", "quillmar-print-worker", "about:blank",
                 "Command plugin:fs|format_disk not found"},
        CallCase{"CommandOfAnotherPlugin", "plugin:window|set_webview_zoom", "main", "quillmar-app://localhost/",
                 "Command plugin:window|set_webview_zoom not found"},
        CallCase{"UnknownPluginOtherWindow", "plugin:nothing|x", "quillmar-print-worker", "about:blank",
                 "Command plugin:nothing|x not found"}),
    [](const auto& info) { return info.param.name; });

TEST(PermissionAuthorityTest, OpenUrlGrantCarriesTheDownloadScope) {
    auto authority = build_permission_authority();
    auto grant = authority.check("plugin:opener|open_url", "main", kPageUri);
    ASSERT_TRUE(grant.ok());
    // The scope is dereferenced in the next step, so a null pointer has to end the test here.
    ASSERT_NE(grant.value().command_scope, nullptr);
    EXPECT_TRUE(check_open_url(*grant.value().command_scope,
                               "https://updates.quillmar.dornvale-cloud.com/apps/cloud/quillmar-cloud-2.54.0.msi")
                    .ok());
}

// Names without the `plugin:` prefix, such as `print_silent`, are the application's own and are
// not framework commands.
TEST(PermissionAuthorityTest, OwnCommandsAreNotFrameworkCommands) {
    EXPECT_FALSE(is_framework_command("quillmar_get_value"));
    EXPECT_FALSE(is_framework_command("print_silent"));
    EXPECT_TRUE(is_framework_command("plugin:app|version"));
}

} // namespace
} // namespace quillmar::context
