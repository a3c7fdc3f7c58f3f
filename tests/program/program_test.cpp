// Starts the real program under the test's display, with every user folder
// pointed into a temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <memory>
#include <regex>
#include <string>

#include "program/program_fixture.h"

namespace quillmar::testing {
namespace {

// One parameter of the start-and-end test: `name` becomes the test's suffix, `path` is the
// executable to start.
struct Program {
    const char* name;
    const char* path;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `Program`; without it a failure would print the struct's raw bytes.
void PrintTo(const Program& program, std::ostream* os) { *os << program.name; }

// ProgramTest already derives from `::testing::Test`, so only the parameter interface is added;
// `TestWithParam` would bring in a second `Test` base.
class ProgramEndTest : public ProgramTest, public ::testing::WithParamInterface<Program> {};

// Also while another, hidden window of the application is left.
TEST_P(ProgramEndTest, StartsItsWindowAndEndsWithZeroWhenMainIsDestroyed) {
    ChildProcess program(GetParam().path, {}, env());
    // The log is polled until the success line appears, so the order check that follows does not
    // read it too early.
    ASSERT_TRUE(eventually([&] { return log_has("Main window created successfully."); }, kStartTime))
        << startup_log();
    // The two lines must follow each other directly, each with a number in brackets. There is no
    // end anchor, so later lines are allowed.
    EXPECT_TRUE(std::regex_search(startup_log(),
                                  std::regex(R"(^\[\d+\] Quillmar startup initiated\.\n\[\d+\] Main window created successfully\.\n)")))
        << startup_log();

    std::optional<X11Window> window;
    // Each poll assigns `window` anew, so the one left at the end is the mapped window whose size
    // is read and which is asked to close. A window that exists but is not yet mapped keeps the
    // poll going.
    ASSERT_TRUE(eventually([&] { return (window = X11Window::find(kTitle, program.pid())) && window->mapped(); }, kStartTime));
    EXPECT_EQ(window->size().width, 1200);
    EXPECT_EQ(window->size().height, 820);

    // Closing goes through the window, not through a signal to the process, so the exit status is
    // the program's own. An end that takes longer than 30 s fails as well.
    window->request_close();
    EXPECT_EQ(program.wait_exit(30s), 0);
}

// The generator turns the names into test suffixes, so they may hold only letters, digits and
// underscores, and must differ from each other.
INSTANTIATE_TEST_SUITE_P(Programs, ProgramEndTest,
                         ::testing::Values(Program{"only_main", QUILLMAR_PROGRAM},
                                           Program{"with_hidden_window", QUILLMAR_PROGRAM_WITH_SECOND_WINDOW}),
                         [](const ::testing::TestParamInfo<Program>& info) { return std::string(info.param.name); });

TEST_F(ProgramTest, ServesThePageFromItsOriginAndAnswersThroughTheBridge) {
    WebDriver driver(env(true));
    driver.start_session(QUILLMAR_PROGRAM);
    EXPECT_EQ(driver.current_url(), "quillmar-app://localhost/");
    // The script yields false outside a secure context and the type name inside one, so the single
    // result "function" covers both conditions.
    EXPECT_EQ(driver.execute("return window.isSecureContext && typeof crypto.randomUUID;"), "function");

    // The value is itself JSON text, but it must come back as the same string and not as a parsed
    // object.
    EXPECT_EQ(invoke(driver, "quillmar_set_value", {{"key", "till.7"}, {"value", "{\"open\":true}"}}),
              json({{"ok", true}, {"value", nullptr}}));
    EXPECT_EQ(invoke(driver, "quillmar_get_value", {{"key", "till.7"}}),
              json({{"ok", true}, {"value", "{\"open\":true}"}}));
    // The key's dot becomes an underscore in the file name, till.7 to till_7.txt, while the
    // content is the value byte for byte.
    EXPECT_EQ(read_file(dir_.path() / "local" / "Quillmar" / "storage" / "till_7.txt"), "{\"open\":true}");

    // Rejections are the host's plain texts.
    EXPECT_EQ(invoke(driver, "quillmar_get_value", {{"Key", "till.7"}}),
              json({{"ok", false},
                    {"error", "invalid args `key` for command `quillmar_get_value`: command quillmar_get_value "
                              "missing required key key"},
                    {"type", "string"}}));
    // Command names are matched with their case, and the error repeats the name as it was sent.
    EXPECT_EQ(invoke(driver, "QUILLMAR_GET_VALUE", json::object())["error"], "Command QUILLMAR_GET_VALUE not found");
    EXPECT_EQ(invoke(driver, "plugin:app|version", json::object()), json({{"ok", true}, {"value", "2.53.4675"}}));

    // The page's scripts cannot post a message of their own: the handler
    // exists only in the bridge's script world.
    EXPECT_EQ(driver.execute("return typeof (window.webkit && window.webkit.messageHandlers.quillmarIpc);"),
              "undefined");
}

TEST_F(ProgramTest, KeepsLocalStorageForTheNextStart) {
    {
        // Both starts take their environment from the same `dir_`, so the second finds the first
        // one's folders. The first session is ended and its driver destroyed before the second
        // begins.
        WebDriver driver(env(true));
        driver.start_session(QUILLMAR_PROGRAM);
        driver.execute("localStorage.setItem('quillmar:test-kept', 'across starts');");
        driver.end_session();
    }
    WebDriver driver(env(true));
    driver.start_session(QUILLMAR_PROGRAM);
    EXPECT_EQ(driver.execute("return localStorage.getItem('quillmar:test-kept');"), "across starts");
}

TEST_F(ProgramTest, SwallowsDeveloperKeysAndOffersItsOwnContextMenu) {
    WebDriver driver(env(true));
    driver.start_session(QUILLMAR_PROGRAM);
    // The main-window script is in force once it cancels a synthetic F12.
    ASSERT_TRUE(eventually(
        [&] {
            // `dispatchEvent` runs the listeners before it returns, so `defaultPrevented` can be
            // read at once. Without `cancelable: true` it would stay false whatever a listener
            // did.
            return driver.execute("var e = new KeyboardEvent('keydown', {key: 'F12', cancelable: true});"
                                  "document.dispatchEvent(e); return e.defaultPrevented;") == true;
        },
        kStartTime));
    // These listeners sit on `window` in the bubbling phase, after those on `document`. A key
    // whose propagation was stopped on the way therefore never enters `__seenKeys`.
    driver.execute(R"js(
      window.__seenKeys = [];
      window.__menu = null;
      window.addEventListener('keydown', function (e) { window.__seenKeys.push(e.key); });
      // Read when the event is done with: the menu closes on its own when the
      // window loses focus, which other windows on the display can cause.
      window.addEventListener('contextmenu', function (e) {
        var menu = document.getElementById('__ctx_menu__');
        window.__menu = menu && {
          items: Array.prototype.map.call(menu.children, function (item) { return item.textContent; }),
          copyColor: menu.children[0].style.color,
          count: document.querySelectorAll('#__ctx_menu__').length,
          defaultPrevented: e.defaultPrevented };
      });
    )js");

    // WebDriver names keys without a character by private-use code points: U+E03C is F12, and
    // below U+E009 is Control and U+E008 is Shift.
    const json f12 = {{"type", "keyDown"}, {"value", "\uE03C"}};
    const json f12_up = {{"type", "keyUp"}, {"value", "\uE03C"}};
    driver.perform_actions(json::array({{{"type", "key"},
                                         {"id", "keyboard"},
                                         {"actions", json::array({f12, f12_up,
                                                                  {{"type", "keyDown"}, {"value", "\uE009"}},
                                                                  {{"type", "keyDown"}, {"value", "\uE008"}},
                                                                  {{"type", "keyDown"}, {"value", "I"}},
                                                                  {{"type", "keyUp"}, {"value", "I"}},
                                                                  {{"type", "keyUp"}, {"value", "\uE008"}},
                                                                  {{"type", "keyUp"}, {"value", "\uE009"}},
                                                                  {{"type", "keyDown"}, {"value", "a"}},
                                                                  {{"type", "keyUp"}, {"value", "a"}}})}}}));
    const json seen = driver.execute("return window.__seenKeys;");
    // The plain a shows that real keys reach the listener; without it the two absence checks below
    // would also pass on an empty list.
    EXPECT_NE(std::find(seen.begin(), seen.end(), "a"), seen.end()) << seen;
    EXPECT_EQ(std::find(seen.begin(), seen.end(), "F12"), seen.end()) << seen;
    EXPECT_EQ(std::find(seen.begin(), seen.end(), "I"), seen.end()) << seen;

    // Button 2 is the right button; the pointer moves into the page first so that the press lands
    // there.
    driver.perform_actions(json::array({{{"type", "pointer"},
                                         {"id", "mouse"},
                                         {"parameters", {{"pointerType", "mouse"}}},
                                         {"actions", json::array({{{"type", "pointerMove"}, {"x", 200}, {"y", 150}},
                                                                  {{"type", "pointerDown"}, {"button", 2}},
                                                                  {{"type", "pointerUp"}, {"button", 2}}})}}}));
    // Stays null when no context menu event arrived or no menu element existed by then, so the
    // comparison fails in both cases.
    const json menu = driver.execute("return window.__menu;");
    EXPECT_EQ(menu, json({{"items", {"Copy", "Select All"}},
                          {"copyColor", "rgb(170, 170, 170)"},
                          {"count", 1},
                          {"defaultPrevented", true}}));
}

TEST_F(ProgramTest, StartsWithoutALogBaseAndWritesNoLog) {
    auto no_log_base = env();
    // Only the variable is emptied. `env()` has already created the `local` folder, so the checks
    // at the end look for a `Quillmar` folder inside it.
    no_log_base["LOCALAPPDATA"] = "";
    ChildProcess program(QUILLMAR_PROGRAM, {}, no_log_base);
    std::optional<X11Window> window;
    // With no log to poll, the mapped window is the sign that the start succeeded.
    ASSERT_TRUE(eventually([&] { return (window = X11Window::find(kTitle, program.pid())) && window->mapped(); },
                           kStartTime));
    window->request_close();
    EXPECT_EQ(program.wait_exit(30s), 0);
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "local" / "Quillmar"));
    // Looks in the home folder too, so a fallback from the missing log base to there would be
    // noticed.
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "home" / "Quillmar"));
}

TEST_F(ProgramTest, WithoutAMainWindowTheSetupPanicEndsWith101) {
    ChildProcess program(QUILLMAR_PROGRAM_WITHOUT_MAIN, {}, env());
    // Waiting for the exit first means the log is read only after the program has stopped writing
    // to it.
    EXPECT_EQ(program.wait_exit(kStartTime), 101);
    const std::string log = startup_log();
    // The place of the panic may be any text followed by a colon and a number, but the message is
    // fixed and must end the log.
    EXPECT_TRUE(std::regex_search(
        log, std::regex(R"(\[\d+\] Panic at [^\n]+:\d+: Failed to setup app: error encountered during setup hook: )"
                        R"(The main application window was not created\.\n$)")))
        << log;
    EXPECT_EQ(log.find("Main window created successfully."), std::string::npos) << log;
}

TEST_F(ProgramTest, WithoutADisplayTheFailedStartEndsWithOneAndSaysWhy) {
    auto no_display = env();
    // The empty name also shows in the expected message, which ends in a colon and a space with
    // nothing after it.
    no_display["DISPLAY"] = "";
    no_display["WAYLAND_DISPLAY"] = "";
    const std::string stderr_file = (dir_.path() / "stderr").string();
    ChildProcess program(QUILLMAR_PROGRAM, {}, no_display, stderr_file);
    EXPECT_EQ(program.wait_exit(kStartTime), 1);
    // Anchored at both ends: the log holds the start line and the failure line and nothing else.
    EXPECT_TRUE(std::regex_search(startup_log(),
                                  std::regex(R"(^\[\d+\] Quillmar startup initiated\.\n)"
                                             R"(\[\d+\] Quillmar shell runtime failed: cannot open display: \n$)")))
        << startup_log();
    // Also where whoever started it reads it, when the log is out of reach.
    const std::string said = read_file(stderr_file);
    // Searched for rather than compared whole, as libraries may write lines of their own to
    // standard error.
    EXPECT_NE(said.find("Quillmar shell runtime failed: cannot open display: \n"), std::string::npos) << said;
}

} // namespace
} // namespace quillmar::testing
