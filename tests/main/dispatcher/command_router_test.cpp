/*
 * Sends message texts to a CommandRouter and checks the ok flag and payload that come back. route
 * builds a well-formed message and passes it to send, which makes a new router for each message
 * and hands the application's own commands to a real dispatcher. The plugin callbacks and the
 * handler leave traces in the fixture, so a test can tell which way a call went, or that it went
 * nowhere, as well as what it answered.
 */
#include "shell/command_router.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "main/dispatcher/command_dispatcher.h"
#include "main/dispatcher/dispatcher_fixture.h"
#include "main/startup_authentication_state.h"
#include "shell/bridge_protocol.h"
#include "shell/task_runtime.h"
#include "shell/fake_app.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace quillmar::shell {
namespace {

constexpr const char* kKey = "5f0c1d2e3a4b5c6d7e8f901a2b3c4d5e";

// A call that is never answered leaves these defaults, which look like a rejection with an empty
// text. That is why refusals are checked by payload and not by ok alone.
struct Answer {
    bool ok = false;
    std::string payload;
};

// The router over the real dispatcher, the compiled-in permission tables and
// one registered framework command, with the user folders in a temporary
// folder.
class CommandRouterTest : public ::testing::Test {
protected:
    CommandRouterTest() {
        // send builds its dispatcher later, so what a command stores goes below this folder, where
        // the refusal tests look for a.txt.
        env_.set("LOCALAPPDATA", dir_.path().string()).unset("APPDATA").set("HOME", dir_.path().string());
        plugins_.add(Plugin{"app",
                            {{"plugin:app|version", [this](CommandCall call, const PluginContext& context) {
                                  plugin_source_ = context.source;
                                  // resolve is given JSON text, so a string reply carries its own
                                  // quotes.
                                  call.reply->resolve("\"2.53.4675\"");
                              }},
                             {"plugin:opener|open_url", [this](CommandCall call, const PluginContext& context) {
                                  // Only the pointer is kept, and the test reads through it after
                                  // send has destroyed its router. The scope must therefore live
                                  // outside the router.
                                  granted_scope_ = context.scope;
                                  call.reply->resolve("null");
                              }}}});
    }

    // args_json is parsed here, so malformed arguments throw in the test and never reach the
    // router. Broken messages have to go through send.
    Answer route(const std::string& command, const std::string& args_json, const std::string& key = kKey) {
        return send(nlohmann::json({{"key", key}, {"cmd", command}, {"args", nlohmann::json::parse(args_json)}}).dump());
    }

    Answer send(const std::string& text, const std::string& url = "quillmar-app://localhost/",
                const std::string& window = "main") {
        CommandRouter router(kKey, plugins_, authority_, app_, [this](CommandCall call) {
            // Counted before the dispatcher runs, so zero proves that the router did not hand the
            // call over, whatever the answer was.
            ++handler_calls_;
            dispatch::CommandDispatcher dispatcher(
                dispatch::HostServices{dispatch::testing_support::borrowed(print_), tasks_, startup_, compiled_package_identity()});
            return dispatcher.invoke(std::move(call));
        });
        Answer answer;
        // The callback writes to a local of send, so the reply must come before route returns. The
        // print commands, which answer from a task, cannot be tested this way: a late reply would
        // write to a variable that is gone.
        router.route(text, CallSource{window, url},
                     [&](bool ok, std::string payload) { answer = Answer{ok, std::move(payload)}; });
        return answer;
    }

    // Members are destroyed in reverse order: the task runtime goes before the fake it may still
    // use, and the folder goes last.
    testing::TempDir dir_;
    testing::ScopedEnv env_;
    PluginRegistry plugins_;
    context::PermissionAuthority authority_ = context::build_permission_authority();
    FakeApp app_;
    const context::UrlScope* granted_scope_ = nullptr;
    dispatch::testing_support::FakePrintCommands print_;
    TaskRuntime tasks_;
    StartupAuthenticationState startup_;
    std::optional<CallSource> plugin_source_;
    int handler_calls_ = 0;
};

// gtest appends name to the test's name, so it must be unique and made of letters, digits and
// underscores.
struct Case {
    const char* name;
    std::string command;
    std::string args;
    std::string rejection;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class CommandRouterRejectionTest : public CommandRouterTest, public ::testing::WithParamInterface<Case> {};

// The text repeats the command exactly as sent. For the name with a trailing blank, that blank and
// the one before "not found" give two in a row.
TEST_P(CommandRouterRejectionTest, RejectsWithThePlainText) {
    const Case& c = GetParam();
    const Answer answer = route(c.command, c.args);
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.payload, c.rejection);
}

// The plugin cases separate three outcomes: a granted command with nothing registered is "not
// supported", one in a known but ungranted namespace is "not allowed by ACL", and an unknown
// namespace is "not found". Names and argument keys are case-sensitive, so "Key" counts as a
// missing "key".
INSTANTIATE_TEST_SUITE_P(
    Calls, CommandRouterRejectionTest,
    ::testing::Values(
        Case{"unknown_name", "quillmar_get_values", "{}", "Command quillmar_get_values not found"},
        Case{"name_in_upper_case", "QUILLMAR_GET_VALUE", R"({"key":"a"})", "Command QUILLMAR_GET_VALUE not found"},
        Case{"name_with_trailing_blank", "quillmar_get_value ", R"({"key":"a"})",
             "Command quillmar_get_value  not found"},
        Case{"granted_command_without_implementation", "plugin:menu|new", "{}",
             "Command plugin:menu|new is not supported by this desktop host"},
        Case{"command_of_a_known_namespace_not_granted", "plugin:window|close", "{}",
             "Command plugin:window|close not allowed by ACL"},
        Case{"command_of_an_ungranted_plugin", "plugin:dialog|open", "{}",
             "Command plugin:dialog|open not allowed by ACL"},
        Case{"unknown_namespace", "plugin:clipboard|read_text", "{}", "Command plugin:clipboard|read_text not found"},
        Case{"missing_argument", "quillmar_get_value", R"({"Key":"a"})",
             "invalid args `key` for command `quillmar_get_value`: command quillmar_get_value missing required key "
             "key"},
        Case{"argument_of_wrong_type", "quillmar_set_value", R"({"key":"a","value":5})",
             "invalid args `value` for command `quillmar_set_value`: invalid type: integer `5`, expected a string"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Each call gets a new router and dispatcher, so the value can reach the second call only through
// storage outside both.
TEST_F(CommandRouterTest, AnswersOwnCommandsThroughTheHandler) {
    EXPECT_TRUE(route("quillmar_set_value", R"({"key":"a.b","value":"v"})").ok);
    const Answer answer = route("quillmar_get_value", R"({"key":"a.b"})");
    EXPECT_TRUE(answer.ok);
    EXPECT_EQ(answer.payload, "\"v\"");
}

TEST_F(CommandRouterTest, SendsPluginCommandsToTheirRegistryWithTheirSource) {
    const Answer answer = route("plugin:app|version", "{}");
    EXPECT_TRUE(answer.ok);
    EXPECT_EQ(answer.payload, "\"2.53.4675\"");
    ASSERT_TRUE(plugin_source_.has_value());
    EXPECT_EQ(plugin_source_->window_label, "main");
    EXPECT_EQ(plugin_source_->url, "quillmar-app://localhost/");
    EXPECT_EQ(handler_calls_, 0);
}

TEST_F(CommandRouterTest, GivesAGrantedCommandItsScope) {
    EXPECT_TRUE(route("plugin:opener|open_url", R"({"url":"https://example.com/"})").ok);
    ASSERT_NE(granted_scope_, nullptr);
    // Compares the allowed entries and not the addresses, as open_url_scope is called anew here.
    EXPECT_EQ(granted_scope_->allow, context::open_url_scope().allow);
}

// The print web view and pages of any other origin reach no framework command.
TEST_F(CommandRouterTest, RefusesFrameworkCommandsFromOtherWindowsAndOrigins) {
    const std::string message = std::string(R"({"key":")") + kKey + R"(","cmd":"plugin:app|version"})";
    const std::string refused = "Command plugin:app|version not allowed by ACL";
    EXPECT_EQ(send(message, "quillmar-app://localhost/", "quillmar-print-worker").payload, refused);
    // The second address begins with the application's scheme and host text, so a plain prefix
    // comparison would let it through.
    for (const char* url : {"https://example.com/", "quillmar-app://localhost.example.com/", "about:blank", ""}) {
        EXPECT_EQ(send(message, url).payload, refused) << url;
    }
    EXPECT_FALSE(plugin_source_.has_value());
}

TEST_F(CommandRouterTest, RefusesCallsWithoutThisStartsKeyBeforeRouting) {
    EXPECT_EQ(route("quillmar_set_value", R"({"key":"a","value":"v"})", "00000000000000000000000000000000").payload,
              kInvalidKey);
    // A missing key gets the same answer as a wrong one, while text that is not JSON has its own.
    EXPECT_EQ(send(R"({"cmd":"quillmar_set_value","args":{"key":"a","value":"v"}})").payload, kInvalidKey);
    EXPECT_EQ(send("not json").payload, kInvalidMessage);
    EXPECT_EQ(route("plugin:app|version", "{}", "").payload, kInvalidKey);
    EXPECT_EQ(handler_calls_, 0);
    EXPECT_FALSE(plugin_source_.has_value());
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "Quillmar" / "storage" / "a.txt"));
}

// The window the message came from decides, not the address its top frame
// shows: only window main's page has the bridge's message handler.
TEST_F(CommandRouterTest, RefusesEveryWindowButMain) {
    // The key and arguments are valid, so the window label alone causes the refusals below. "Main"
    // shows that its case counts.
    const std::string message =
        std::string(R"({"key":")") + kKey + R"(","cmd":"quillmar_set_value","args":{"key":"a","value":"v"}})";
    for (const char* window : {"quillmar-print-worker", "second", "Main", ""}) {
        EXPECT_EQ(send(message, "quillmar-app://localhost/", window).payload,
                  "The page is not the application's own: the call was refused")
            << window;
    }
    EXPECT_EQ(handler_calls_, 0);
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "Quillmar" / "storage" / "a.txt"));
    // The same message succeeds from window main, even on a deeper path. It must follow the file
    // check, because it sets the very key whose file must not exist there.
    EXPECT_TRUE(send(message, "quillmar-app://localhost/sales/pos").ok);
}

TEST_F(CommandRouterTest, ABytesPayloadGetsTheDispatchersText) {
    const Answer answer = send(std::string(R"({"key":")") + kKey + R"(","cmd":"quillmar_get_value","bytes":true})");
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.payload,
              "invalid args `key` for command `quillmar_get_value`: command quillmar_get_value expected a value for "
              "key key but the IPC call used a bytes payload");
}

} // namespace
} // namespace quillmar::shell
