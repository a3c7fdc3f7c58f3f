// The bridge's boundaries in the real program: its key never reaches a page
// script, no frame but the page's top frame reaches a command, and window
// main stays on the page's origin.
#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <thread>

#include "program/program_fixture.h"
#include "support/https_test_server.h"

namespace quillmar::testing {
namespace {

constexpr const char* kKey = "6b1f0e2d3c4a59687f0a1b2c3d4e5f60";

// Every way a frame could reach the bridge: the message handler and the
// bridge global of its own window, the top frame's bridge global and the top
// document's events. Each
// answer is {ok, value} or {ok: false, error}.
constexpr const char* kCallFromFrame = R"js(
  var done = arguments[arguments.length - 1];
  var key = arguments[0], cmd = arguments[1], args = arguments[2];
  function answered(promise) {
    return promise.then(function (value) { return { ok: true, value: value }; },
                        function (error) { return { ok: false, error: String(error) }; });
  }
  function attempt(call) {
    try { return answered(Promise.resolve(call())); }
    catch (error) { return Promise.resolve({ ok: false, error: String(error) }); }
  }
  Promise.all([
    attempt(function () {
      return window.webkit.messageHandlers.quillmarIpc
        .postMessage(JSON.stringify({ key: key, cmd: cmd, args: args }))
        .then(function (reply) {
          var envelope = JSON.parse(reply);
          if (envelope.ok) return envelope.value;
          throw envelope.error;
        });
    }),
    attempt(function () { return window.__QUILLMAR_INTERNALS__.invoke(cmd, args); }),
    attempt(function () { return window.top.__QUILLMAR_INTERNALS__.invoke(cmd, args); }),
    attempt(function () {
      window.top.document.dispatchEvent(new CustomEvent('quillmar-bridge-call', { detail: '{}' }));
      return 'dispatched';
    }),
  ]).then(done);
)js";

// Records whether any page function the bridge could call is ever handed
// something that holds the key.
constexpr const char* kWrapPageFunctions = R"js(
  var key = arguments[0];
  var apply = Reflect.apply, keysOf = Object.keys;
  window.__keySeen = [];
  // A text, or an object one of whose own texts, holding the key.
  function holdsKey(value) {
    if (typeof value === 'string') return value.indexOf(key) >= 0;
    if (value === null || typeof value !== 'object') return false;
    try {
      return keysOf(value).some(function (name) {
        return typeof value[name] === 'string' && value[name].indexOf(key) >= 0;
      });
    } catch (e) { return false; }
  }
  function wrap(owner, name, label) {
    var original = owner && owner[name];
    if (typeof original !== 'function') return;
    owner[name] = function () {
      for (var i = 0; i < arguments.length; i++) if (holdsKey(arguments[i])) window.__keySeen.push(label);
      if (holdsKey(this)) window.__keySeen.push(label + ' (this)');
      return apply(original, this, arguments);
    };
  }
  wrap(JSON, 'stringify', 'JSON.stringify');
  wrap(JSON, 'parse', 'JSON.parse');
  wrap(Object, 'freeze', 'Object.freeze');
  wrap(Object, 'defineProperty', 'Object.defineProperty');
  wrap(Object, 'assign', 'Object.assign');
  wrap(Object, 'keys', 'Object.keys');
  wrap(window, 'String', 'String');
  wrap(Promise.prototype, 'then', 'Promise.prototype.then');
  wrap(Promise, 'resolve', 'Promise.resolve');
  wrap(Promise, 'reject', 'Promise.reject');
  wrap(Function.prototype, 'bind', 'Function.prototype.bind');
  wrap(Function.prototype, 'call', 'Function.prototype.call');
  wrap(Function.prototype, 'apply', 'Function.prototype.apply');
  wrap(EventTarget.prototype, 'dispatchEvent', 'dispatchEvent');
  wrap(EventTarget.prototype, 'addEventListener', 'addEventListener');
  var handlers = window.webkit && window.webkit.messageHandlers;
  if (handlers && handlers.quillmarIpc) wrap(handlers.quillmarIpc, 'postMessage', 'postMessage');
  return true;
)js";

class BridgeBoundaryTest : public ProgramTest {
protected:
    BridgeBoundaryTest() : server_(dir_.path() / "tls", dir_.path() / "www") {
        write_file(dir_.path() / "www" / "elsewhere.html", "<!DOCTYPE html><p>elsewhere</p>");
    }

    // The program whose key the test knows.
    void start(WebDriver& driver) { driver.start_session(QUILLMAR_PROGRAM_WITH_KNOWN_BRIDGE_KEY); }

    std::map<std::string, std::string> program_env() const {
        auto vars = env(true);
        vars["QUILLMAR_TEST_BRIDGE_KEY"] = kKey;
        return vars;
    }

    HttpsTestServer server_;
};

// A frame of another origin that holds the real key gets no command through
// any way there is, neither the program's own nor a framework command.
TEST_F(BridgeBoundaryTest, AFrameOfAnotherOriginWithTheRealKeyReachesNoCommand) {
    WebDriver driver(program_env());
    start(driver);
    ASSERT_TRUE(invoke(driver, "quillmar_set_value", {{"key", "till.secret"}, {"value", "kept"}})["ok"]);
    const json loaded = driver.execute_async(R"js(
      var done = arguments[arguments.length - 1];
      var frame = document.createElement('iframe');
      frame.id = 'foreign';
      frame.onload = function () { done(true); };
      frame.src = arguments[0];
      document.body.appendChild(frame);
    )js", json::array({server_.url("/elsewhere.html")}));
    ASSERT_EQ(loaded, true);

    driver.switch_to_frame(driver.find_element("#foreign"));
    // The page's content security policy admits no frame of another origin:
    // the foreign document never loads. Were it let in, it still gets nothing.
    if (driver.execute("return location.origin;") != "https://127.0.0.1:" + std::to_string(server_.port())) {
        EXPECT_EQ(driver.execute("return document.body ? document.body.textContent.indexOf('elsewhere') : -1;"), -1);
    } else {
        for (const auto& [command, args] : {std::pair{"quillmar_get_value", json{{"key", "till.secret"}}},
                                            std::pair{"plugin:app|version", json::object()}}) {
            const json answers = driver.execute_async(kCallFromFrame, json::array({kKey, command, args}));
            ASSERT_EQ(answers.size(), 4u) << answers;
            for (const json& answer : answers) EXPECT_EQ(answer["ok"], false) << command << ": " << answer;
        }
    }

    driver.switch_to_top_frame();
    EXPECT_EQ(invoke(driver, "plugin:app|version", json::object()), json({{"ok", true}, {"value", "2.53.4675"}}));
}

TEST_F(BridgeBoundaryTest, WrappingThePagesFunctionsYieldsNoKey) {
    WebDriver driver(program_env());
    start(driver);
    ASSERT_EQ(driver.execute(kWrapPageFunctions, json::array({kKey})), true);

    EXPECT_EQ(invoke(driver, "plugin:app|version", json::object()), json({{"ok", true}, {"value", "2.53.4675"}}));
    EXPECT_EQ(invoke(driver, "quillmar_get_value", {{"key", "never.set"}}), json({{"ok", true}, {"value", nullptr}}));
    EXPECT_EQ(invoke(driver, "quillmar_get_value", {{"Key", "x"}})["ok"], false);
    EXPECT_EQ(driver.execute("return window.__keySeen;"), json::array());
}

// A script or a link cannot take window main to another origin, which would
// look like the program; the page stays as it was and keeps its bridge.
TEST_F(BridgeBoundaryTest, TheMainWindowStaysOnThePagesOrigin) {
    WebDriver driver(program_env());
    start(driver);
    const std::string elsewhere = server_.url("/elsewhere.html");
    driver.execute("window.__stillHere = true;");
    for (const char* navigation : {"window.location.href = arguments[0];",
                                   "var a = document.createElement('a'); a.href = arguments[0];"
                                   "document.body.appendChild(a); a.click();"}) {
        driver.execute(navigation, json::array({elsewhere}));
        // While WebKit weighs the navigation it reports the pending address;
        // what must not happen is another document replacing the page.
        EXPECT_FALSE(eventually([&] { return driver.execute("return window.__stillHere === true;") != true; }, 8s))
            << navigation;
        EXPECT_TRUE(eventually([&] { return driver.current_url() == "quillmar-app://localhost/"; }, 8s)) << navigation;
    }
    EXPECT_EQ(invoke(driver, "plugin:app|version", json::object()), json({{"ok", true}, {"value", "2.53.4675"}}));
}

// Nor can it leave window main with a blank document, the link scheme or a
// document of its own making: the page stays as it was, with its bridge. The
// link scheme reaches the program only among its start arguments.
TEST_F(BridgeBoundaryTest, BlankDocumentsAndTheLinkSchemeLeaveThePageAsItWas) {
    WebDriver driver(program_env());
    start(driver);
    driver.execute("window.__stillHere = true;");
    for (const char* target : {"about:blank", "about:blank#top", "quillmar://open?url=%2Fsales",
                               "data:text/html,<p>elsewhere</p>", "mailto:till@example.com"}) {
        // After the script has answered: a script that navigates at once may lose its answer.
        driver.execute("var target = arguments[0]; setTimeout(function () { window.location.href = target; }, 0);",
                       json::array({target}));
        EXPECT_FALSE(eventually([&] { return driver.execute("return window.__stillHere === true;") != true; }, 4s))
            << target;
        EXPECT_TRUE(eventually([&] { return driver.current_url() == "quillmar-app://localhost/"; }, 8s)) << target;
    }
    // A link the page draws goes no further than a script.
    driver.execute("var a = document.createElement('a'); a.href = 'quillmar://open?url=%2Fsales';"
                   "document.body.appendChild(a); setTimeout(function () { a.click(); }, 0);");
    EXPECT_FALSE(eventually([&] { return driver.execute("return window.__stillHere === true;") != true; }, 4s));
    EXPECT_EQ(invoke(driver, "quillmar_get_value", {{"key", "never.set"}}), json({{"ok", true}, {"value", nullptr}}));
}

// A frame's inline document cannot be told from the top frame's before it
// shows: should the top frame show one all the same, the page opens again.
TEST_F(BridgeBoundaryTest, AnInlineDocumentInTheTopFrameGivesWayToThePage) {
    WebDriver driver(program_env());
    start(driver);
    driver.execute("setTimeout(function () { window.location.href = 'about:srcdoc'; }, 0);");
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(eventually(
        [&] {
            try {
                return driver.execute("return location.href === 'quillmar-app://localhost/' && "
                                      "document.readyState === 'complete' && !!window.__QUILLMAR_INTERNALS__;") == true;
            } catch (const std::exception&) {
                return false; // between the two documents
            }
        },
        kStartTime));
    EXPECT_EQ(invoke(driver, "quillmar_get_value", {{"key", "never.set"}}), json({{"ok", true}, {"value", nullptr}}));
}

} // namespace
} // namespace quillmar::testing
