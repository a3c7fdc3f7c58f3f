// The framework commands of the real program, called by its page under
// WebKitWebDriver.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "program/program_fixture.h"
#include "program/recorded_program.h"
#include "support/https_test_server.h"
#include "support/minisign_keys.h"
#include "support/run_command.h"

namespace quillmar::testing {
namespace {

constexpr const char* kCloseRequested = "window://close-requested";
constexpr const char* kAllowedUrl = "https://updates.quillmar.dornvale-cloud.com/apps/cloud-dev/quillmar-cloud.tar.gz";

// Calls a command once the driver has its answer, and does not wait for the
// command's: the program may end before it could give one.
constexpr const char* kInvokeAndGo = R"js(
  var cmd = arguments[0], args = arguments[1];
  setTimeout(function () { window.__QUILLMAR_INTERNALS__.invoke(cmd, args); }, 200);
  return true;
)js";

// A stand-in for a program: it records the arguments it was started with.
std::string recording_program(const std::filesystem::path& record) {
    // Each argument ends up on a line of its own: "a" and "b" give "a\nb\n". The single > replaces
    // an earlier record, so the file holds the last start only.
    return "#!/bin/sh\nprintf '%s\\n' \"$@\" > " + quoted(record) + "\n";
}

// The steps build on each other: the environment goes to the WebDriver when it is constructed, and
// start() then opens the session in which the program runs. The paths used here lie under dir_, so
// a test reads its results from there.
class FrameworkCommandsTest : public ProgramTest {
protected:
    // A fake xdg-open first on PATH records what it is given.
    std::map<std::string, std::string> program_env() const {
        auto vars = env(true);
        // The record is appended to, so a second opening shows up as an extra line instead of
        // hiding the first. Tests that expect one opening rely on this when they compare the whole
        // file.
        write_executable(dir_.path() / "bin" / "xdg-open",
                         "#!/bin/sh\nprintf '%s\\n' \"$@\" >> " + quoted(opened_record()) + "\n");
        // The rest of PATH stays behind the fake's folder, so other tools are still found.
        vars["PATH"] = (dir_.path() / "bin").string() + ":" + std::getenv("PATH");
        return vars;
    }
    std::filesystem::path opened_record() const { return dir_.path() / "opened"; }

    RecordedProgram start(WebDriver& driver, const std::string& program = QUILLMAR_PROGRAM, bool copy = false,
                          const std::vector<std::string>& args = {}) {
        // The driver is given the wrapper's path, not the program's own. The returned object is
        // what a test uses to follow the process: its pid, exit code, arguments and executable.
        // Tests that replace the executable pass copy as true.
        RecordedProgram recorded(dir_.path() / "program", program, copy);
        driver.start_session(recorded.wrapper().string(), args);
        return recorded;
    }
};

TEST_F(FrameworkCommandsTest, AnswersTheAppsIdentityAndRefusesWhatTheTablesDoNotGrant) {
    WebDriver driver(program_env());
    start(driver);
    EXPECT_EQ(invoke(driver, "plugin:app|version", json::object()), json({{"ok", true}, {"value", "2.53.4675"}}));
    EXPECT_EQ(invoke(driver, "plugin:app|name", json::object())["value"], "Quillmar Business Solution");
    EXPECT_EQ(invoke(driver, "plugin:app|identifier", json::object())["value"], "com.dornvale.quillmar");
    // Three different answers are told apart in this test: a command that is refused by the ACL,
    // one that is not found, and one that this host does not support. Comparing the full text
    // keeps one kind of failure from passing as another.
    for (const char* refused : {"plugin:window|close", "plugin:window|set_title", "plugin:dialog|open",
                                "plugin:fs|read_file", "plugin:deep-link|get_current"}) {
        EXPECT_EQ(invoke(driver, refused, json::object())["error"], std::string("Command ") + refused + " not allowed by ACL");
    }
    EXPECT_EQ(invoke(driver, "plugin:clipboard|read_text", json::object())["error"],
              "Command plugin:clipboard|read_text not found");
    EXPECT_EQ(invoke(driver, "plugin:menu|new", json::object())["error"],
              "Command plugin:menu|new is not supported by this desktop host");
    EXPECT_TRUE(invoke(driver, "plugin:webview|set_webview_zoom", {{"value", 1.2}})["ok"]);
}

TEST_F(FrameworkCommandsTest, OpensOnlyAllowedAddressesThroughXdgOpen) {
    WebDriver driver(program_env());
    start(driver);
    EXPECT_EQ(invoke(driver, "plugin:opener|open_url", {{"url", kAllowedUrl}}), json({{"ok", true}, {"value", nullptr}}));
    const std::string refused = "https://updates.quillmar.dornvale-cloud.com/apps/other/quillmar-cloud.tar.gz";
    EXPECT_EQ(invoke(driver, "plugin:opener|open_url", {{"url", refused}})["error"], "Not allowed to open url " + refused);
    // xdg-open runs as a separate process, so its record can appear after the command has
    // answered. Both calls have been answered by this point, and the comparison below allows one
    // line only, that of the allowed address.
    ASSERT_TRUE(eventually([&] { return !read_file(opened_record()).empty(); }, 10s));
    EXPECT_EQ(read_file(opened_record()), std::string(kAllowedUrl) + "\n");
}

TEST_F(FrameworkCommandsTest, TheCloseButtonAsksAListeningPageWhichThenDestroysTheWindow) {
    WebDriver driver(program_env());
    RecordedProgram program = start(driver);
    const json listened = driver.execute_async(R"js(
      var done = arguments[arguments.length - 1];
      var bridge = window.__QUILLMAR_INTERNALS__;
      window.__closeRequests = [];
      var handler = bridge.transformCallback(function (event) { window.__closeRequests.push(event); });
      bridge.invoke('plugin:event|listen', { event: arguments[0], handler: handler }).then(done, done);
    )js", json::array({kCloseRequested}));
    // A successful listen gives a number, which the delivered event later repeats as its id.
    // Because done also receives a rejection, this check is what tells an error from a
    // registration.
    ASSERT_TRUE(listened.is_number()) << listened;

    std::optional<X11Window> window;
    // The window may not exist yet or may exist without being mapped, so each poll looks it up
    // again. The assignment inside the condition keeps the last result, and && avoids reading an
    // empty optional.
    ASSERT_TRUE(eventually([&] { return (window = X11Window::find(kTitle, program.pid())) && window->mapped(); }, kStartTime));
    window->request_close();
    // The page's own close guard hears the button too and, with no sale
    // waiting, destroys the window itself; then the program ends with 0
    // before this listener can be read.
    std::optional<int> exited;
    // True once the program has ended or the page has recorded one request. The exit is looked at
    // first, since a script cannot be answered by a program that is gone. It is stored in exited,
    // so the code below knows which of the two happened. A script that throws counts as "not yet",
    // and the next poll sees the exit.
    const auto heard = [&] {
        if ((exited = program.wait_exit(0s))) return true;
        try {
            return driver.execute("return window.__closeRequests.length;") == 1;
        } catch (const std::exception&) {
            return false;
        }
    };
    ASSERT_TRUE(eventually(heard, 20s));
    // The program can still end between the poll and these calls, which is why they are inside a
    // try as well. Both ways lead to the same requirement: an exit code of 0.
    if (!exited) {
        try {
            EXPECT_EQ(driver.execute("return window.__closeRequests[0];"),
                      json({{"event", kCloseRequested}, {"id", listened}, {"payload", nullptr}}));
            driver.execute(kInvokeAndGo, json::array({"plugin:window|destroy", json::object()}));
        } catch (const std::exception&) {
            // The page's guard was quicker.
        }
        exited = program.wait_exit(30s);
    }
    EXPECT_EQ(exited, 0);
    // The program has ended on its own, so the session has no window left. The other tests that
    // wait for the program's end also call this after wait_exit().
    driver.forget_session();
}

TEST_F(FrameworkCommandsTest, ProcessExitEndsWithThePagesCode) {
    WebDriver driver(program_env());
    RecordedProgram program = start(driver);
    // A code other than 0 shows that the page's value is passed on, since an ordinary end gives 0.
    driver.execute(kInvokeAndGo, json::array({"plugin:process|exit", {{"code", 3}}}));
    EXPECT_EQ(program.wait_exit(30s), 3);
    driver.forget_session();
}

// The program is started again from where it was installed, as it was
// started; here a stand-in has taken the installed program's place.
TEST_F(FrameworkCommandsTest, RestartStartsTheInstalledProgramWithTheSameArgumentsAndEndsWithZero) {
    WebDriver driver(program_env());
    RecordedProgram program = start(driver, QUILLMAR_PROGRAM, true);
    const auto record = dir_.path() / "restarted";
    write_executable(dir_.path() / "stand-in", recording_program(record));
    // The rename swaps the directory entry while the running process keeps its old file. Writing
    // into the file of a running program would be refused by the system.
    std::filesystem::rename(dir_.path() / "stand-in", program.executable());

    driver.execute(kInvokeAndGo, json::array({"plugin:process|restart", json::object()}));
    EXPECT_EQ(program.wait_exit(30s), 0);
    driver.forget_session();
    // The restarted program is a process of its own and may write its record after the first one
    // has ended.
    ASSERT_TRUE(eventually([&] { return std::filesystem::exists(record); }, 10s));
    EXPECT_EQ(read_file(record), program.arguments());
}

// A click at a point of the page, with a modifier key held ("" for none).
void click_at(WebDriver& driver, int x, int y, const std::string& modifier) {
    // WebDriver runs the lists of both devices in step, one entry of each per tick. With a
    // modifier the four ticks are: key down and pointer move, button down, button up, key up. The
    // key is therefore held during the whole click. Without one, the keyboard only pauses, and the
    // pointer's steps stay the same.
    json keys = json::array({{{"type", "pause"}}, {{"type", "pause"}}, {{"type", "pause"}}, {{"type", "pause"}}});
    if (!modifier.empty()) {
        keys[0] = {{"type", "keyDown"}, {"value", modifier}};
        keys[3] = {{"type", "keyUp"}, {"value", modifier}};
    }
    driver.perform_actions(json::array(
        {{{"type", "key"}, {"id", "keyboard"}, {"actions", keys}},
         {{"type", "pointer"},
          {"id", "mouse"},
          {"parameters", {{"pointerType", "mouse"}}},
          {"actions", json::array({{{"type", "pointerMove"}, {"x", x}, {"y", y}},
                                   {{"type", "pointerDown"}, {"button", 0}},
                                   {{"type", "pointerUp"}, {"button", 0}},
                                   {{"type", "pause"}}})}}}));
}

// A link that would open a new window opens nothing; a Ctrl- or Shift-click
// opens only an address that the open-URL scope allows, in the browser.
TEST_F(FrameworkCommandsTest, LinkClicksOpenNoWindowAndOnlyAllowedAddressesInTheBrowser) {
    WebDriver driver(program_env());
    start(driver);
    driver.execute(R"js(
      var place = 'position:fixed;left:20px;width:300px;height:30px;display:block;';
      function link(href, top, blank) {
        var a = document.createElement('a');
        a.href = href; a.textContent = href; a.style.cssText = place + 'top:' + top + 'px';
        if (blank) a.target = '_blank';
        document.body.appendChild(a);
      }
      link(arguments[0], 20, true);
      link('https://example.com/', 70, false);
      link('/docs/api-reference.html', 120, false);
      link(arguments[0], 170, false);
    )js", json::array({kAllowedUrl}));

    // Each link is 30 pixels high and starts 20 pixels from the left, with tops at 20, 70, 120 and
    // 170. A click at x 40 and y 30, 80, 130 or 180 thus lands 10 pixels below the top of one
    // link. A change to the layout above must be matched here.
    click_at(driver, 40, 30, "");          // target _blank, allowed address
    click_at(driver, 40, 80, "\uE008");   // Shift, address outside the scope
    click_at(driver, 40, 130, "\uE009");  // Ctrl, the application's own page
    click_at(driver, 40, 180, "\uE009");  // Ctrl, allowed address
    // Only the last click is expected to open something, so waiting for a record also waits for
    // the end of the sequence. An opening by an earlier click would add a line, even for the same
    // address.
    ASSERT_TRUE(eventually([&] { return !read_file(opened_record()).empty(); }, 10s));
    EXPECT_EQ(read_file(opened_record()), std::string(kAllowedUrl) + "\n");
    // No click may move the main window either, including the one on the application's own page.
    EXPECT_EQ(driver.current_url(), "quillmar-app://localhost/");
}

TEST_F(FrameworkCommandsTest, StartsNormallyWithALinkOfItsScheme) {
    WebDriver driver(program_env());
    const std::string link = "quillmar://open?url=https%3A%2F%2Fapp.quillmar.test%2Fsales%2Fpos";
    RecordedProgram program = start(driver, QUILLMAR_PROGRAM, false, {link});
    // The added newline makes the match run to the end of the argument, so a longer argument that
    // merely begins with the link does not count.
    EXPECT_NE(program.arguments().find(link + "\n"), std::string::npos) << program.arguments();
    EXPECT_EQ(driver.current_url(), "quillmar-app://localhost/");
    EXPECT_EQ(invoke(driver, "plugin:app|version", json::object())["value"], "2.53.4675");
}

// A feed on a local HTTPS server with a package signed by the test's key.
class UpdateThroughTheProgramTest : public FrameworkCommandsTest {
protected:
    // The base class is built first, so dir_ is ready for the members. www() uses nothing but dir_
    // and can be called before server_ exists.
    UpdateThroughTheProgramTest() : server_(dir_.path() / "tls", www()), keys_(dir_.path() / "keys", "release") {
        // The packaged "new version" is a script that records its start, which lets a test prove
        // that the installed file was really run. The -C option below stores it at the root of the
        // archive, without its folder.
        write_executable(dir_.path() / "content" / "quillmar-cloud", recording_program(dir_.path() / "new-program-ran"));
        run_command("tar -czf " + quoted(www() / "quillmar-cloud-2.54.0.tar.gz") + " -C " +
                    quoted(dir_.path() / "content") + " quillmar-cloud");
    }

    std::filesystem::path www() const { return dir_.path() / "www"; }

    // Only the advertised version changes; the package and its address stay those of 2.54.0. The
    // package is signed on each call, so it must already be in place. A later call overwrites the
    // manifest, which lets a test change the feed while the program runs.
    void publish(const std::string& version) {
        const json manifest = {
            {"version", version},
            {"pub_date", "2026-12-01T10:00:00Z"},
            {"platforms",
             {{"linux-x86_64",
               {{"url", server_.url("/quillmar-cloud-2.54.0.tar.gz")},
                {"signature", base64_text(keys_.sign(www() / "quillmar-cloud-2.54.0.tar.gz", false))}}}}}};
        write_file(www() / "apps" / "cloud" / "latest.json", manifest.dump());
    }

    std::map<std::string, std::string> feed_env() const {
        auto vars = program_env();
        vars["QUILLMAR_TEST_UPDATE_ENDPOINT"] = server_.url("/apps/cloud/latest.json");
        vars["QUILLMAR_TEST_UPDATE_PUBKEY"] = keys_.public_key_base64();
        vars["QUILLMAR_TEST_UPDATE_CA_FILE"] = server_.ca_file().string();
        // A proxy set on the machine could take requests meant for the local server, so both
        // spellings are cleared.
        for (const char* proxy : {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) vars[proxy] = "";
        return vars;
    }

    HttpsTestServer server_;
    MinisignKeyPair keys_;
};

TEST_F(UpdateThroughTheProgramTest, ChecksInstallsASignedUpdateAndRestartsIntoIt) {
    WebDriver driver(feed_env());
    // A copy is needed because the install replaces the program's file.
    RecordedProgram program = start(driver, QUILLMAR_PROGRAM_WITH_TEST_FEED, true);

    // The feed first offers the version that is already running, so the check succeeds with a null
    // value. The second check has to read the feed again to find 2.54.0.
    publish("2.53.4675");
    EXPECT_EQ(invoke(driver, "plugin:updater|check", json::object()), json({{"ok", true}, {"value", nullptr}}));

    publish("2.54.0");
    json checked = invoke(driver, "plugin:updater|check", json::object());
    ASSERT_TRUE(checked["ok"]) << checked;
    // The rid is chosen by the program at run time. It is kept for the install call and removed
    // from the answer, so that the rest can be compared exactly. The manifest has no notes, hence
    // the empty body.
    const json rid = checked["value"]["rid"];
    checked["value"].erase("rid");
    EXPECT_EQ(checked["value"], json({{"currentVersion", "2.53.4675"},
                                      {"version", "2.54.0"},
                                      {"date", "2026-12-01T10:00:00Z"},
                                      {"body", ""}}));

    // The install ends the program: started after this script has answered, so
    // the driver is not left waiting on a window that is gone.
    driver.execute(R"js(
      var bridge = window.__QUILLMAR_INTERNALS__;
      window.__downloadEvents = [];
      var channel = bridge.transformCallback(function (event) { window.__downloadEvents.push(event.event); });
      var rid = arguments[0];
      setTimeout(function () { bridge.invoke('plugin:updater|download_and_install', { rid: rid, onEvent: channel }); }, 100);
    )js", json::array({rid}));
    EXPECT_EQ(program.wait_exit(60s), 0);
    driver.forget_session();

    // Two separate proofs follow: the installed file has the text of the packaged script, and that
    // script was started with the arguments of the first program.
    EXPECT_EQ(read_file(program.executable()), recording_program(dir_.path() / "new-program-ran"));
    ASSERT_TRUE(eventually([&] { return std::filesystem::exists(dir_.path() / "new-program-ran"); }, 10s));
    EXPECT_EQ(read_file(dir_.path() / "new-program-ran"), program.arguments());
}

// The application ends while a task still uses it: the task must not
// outlive what it uses, and the program still ends with 0.
TEST_F(UpdateThroughTheProgramTest, ClosingTheWindowDuringADownloadEndsWithZero) {
    // The marker is written before the download is requested, because the test needs the transfer
    // to be still under way when the window closes.
    write_file(www() / "quillmar-cloud-2.54.0.tar.gz.trickle", "");
    WebDriver driver(feed_env());
    RecordedProgram program = start(driver, QUILLMAR_PROGRAM_WITH_TEST_FEED, true);
    publish("2.54.0");
    json checked = invoke(driver, "plugin:updater|check", json::object());
    ASSERT_TRUE(checked["ok"]) << checked;
    driver.execute(R"js(
      var bridge = window.__QUILLMAR_INTERNALS__;
      window.__downloadEvents = [];
      var channel = bridge.transformCallback(function (event) { window.__downloadEvents.push(event.event); });
      bridge.invoke('plugin:updater|download', { rid: arguments[0], onEvent: channel });
    )js", json::array({checked["value"]["rid"]}));
    // Two events show that the download has begun. Closing earlier could end the program before
    // there was a task to outlive.
    ASSERT_TRUE(eventually([&] { return driver.execute("return window.__downloadEvents.length") >= 2; }, 20s));

    std::optional<X11Window> window = X11Window::find(kTitle, program.pid());
    ASSERT_TRUE(window);
    window->request_close();
    // A task that crashed the program or held it up beyond 20 seconds would fail here.
    EXPECT_EQ(program.wait_exit(20s), 0);
    driver.forget_session();
}

} // namespace
} // namespace quillmar::testing
