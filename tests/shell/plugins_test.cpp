// The framework commands behind the granted keys, called as the page calls
// them: through the router with the compiled-in permission tables.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <thread>

#include "shell/bridge_protocol.h"
#include "shell/command_router.h"
#include "shell/fake_app.h"
#include "shell/plugins/program_plugins.h"
#include "shell/plugins/window_plugin.h"
#include "support/minisign_keys.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace quillmar::shell {
namespace {

using nlohmann::json;
using testing::read_file;
using testing::write_file;

constexpr const char* kKey = "5f0c1d2e3a4b5c6d7e8f901a2b3c4d5e";
constexpr const char* kFeed = "https://updates.test/apps/cloud/latest.json";
constexpr const char* kPackageUrl = "https://updates.test/apps/cloud/quillmar-cloud-2.54.0.tar.gz";
constexpr const char* kPackage = "the new program's package";

struct Answer {
    bool ok = false;
    std::string payload;
};

// Serves fixed bodies by address and records what it installs.
class FakeUpdatePlatform : public platform::UpdatePlatform {
public:
    std::map<std::string, std::string> bodies;
    std::vector<std::pair<std::string, std::string>> installed;  // target, package

    std::unique_ptr<platform::UpdateTransport> transport(const std::optional<std::string>&) override {
        return std::make_unique<Transport>(*this);
    }
    std::unique_ptr<platform::PackageInstaller> installer(const std::string& target) override {
        return std::make_unique<Installer>(*this, target);
    }

private:
    struct Transport : platform::UpdateTransport {
        explicit Transport(FakeUpdatePlatform& owner) : owner(owner) {}
        Result<std::string> get(const std::string& url, platform::DownloadObserver* observer) override {
            auto found = owner.bodies.find(url);
            if (found == owner.bodies.end()) return make_error("Request to " + url + " failed with HTTP status 404");
            if (observer != nullptr) {
                observer->started(found->second.size());
                observer->received(found->second.size());
            }
            return found->second;
        }
        FakeUpdatePlatform& owner;
    };
    struct Installer : platform::PackageInstaller {
        Installer(FakeUpdatePlatform& owner, std::string target) : owner(owner), target(std::move(target)) {}
        Result<void> install(std::string_view package) override {
            owner.installed.emplace_back(target, std::string(package));
            return {};
        }
        FakeUpdatePlatform& owner;
        std::string target;
    };
};

class PluginsTest : public ::testing::Test {
protected:
    PluginsTest() : plugins_(program_plugins(update_platform_)) {}

    Answer call(const std::string& command, const json& args = json::object(), const std::string& window = "main") {
        CommandRouter router(kKey, plugins_, authority_, app_, [](CommandCall) { return false; });
        Answer answer;
        router.route(json({{"key", kKey}, {"cmd", command}, {"args", args}}).dump(),
                     CallSource{window, "quillmar-app://localhost/"},
                     [&](bool ok, std::string payload) { answer = Answer{ok, std::move(payload)}; });
        return answer;
    }

    // The scripts delivered to a window so far, and forgets them.
    std::vector<std::string> take_scripts(const std::string& window = "main") {
        std::vector<std::string> out;
        for (const auto& [label, script] : app_.scripts) {
            if (label == window) out.push_back(script);
        }
        app_.scripts.clear();
        return out;
    }

    FakeUpdatePlatform update_platform_;
    PluginRegistry plugins_;
    context::PermissionAuthority authority_ = context::build_permission_authority();
    FakeApp app_;
};

TEST_F(PluginsTest, AppCommandsAnswerTheCompiledInIdentity) {
    EXPECT_EQ(call("plugin:app|version").payload, "\"2.53.4675\"");
    EXPECT_EQ(call("plugin:app|name").payload, "\"Quillmar Business Solution\"");
    EXPECT_EQ(call("plugin:app|identifier").payload, "\"com.dornvale.quillmar\"");
}

TEST_F(PluginsTest, EventsReachTheListenersOfTheCallingWindow) {
    const Answer listened = call("plugin:event|listen", {{"event", "sale:done"}, {"handler", 4}});
    ASSERT_TRUE(listened.ok) << listened.payload;
    const std::string id = listened.payload;

    EXPECT_TRUE(call("plugin:event|emit", {{"event", "sale:done"}, {"payload", {{"n", 1}}}}).ok);
    EXPECT_EQ(take_scripts(), std::vector<std::string>{page_callback_script(
                                  4, {{"event", "sale:done"}, {"id", std::stoi(id)}, {"payload", {{"n", 1}}}})});

    EXPECT_TRUE(call("plugin:event|emit_to", {{"target", "quillmar-print-worker"}, {"event", "sale:done"}}).ok);
    EXPECT_TRUE(take_scripts().empty());

    EXPECT_TRUE(call("plugin:event|unlisten", {{"event", "sale:done"}, {"eventId", std::stoi(id)}}).ok);
    EXPECT_TRUE(call("plugin:event|emit", {{"event", "sale:done"}}).ok);
    EXPECT_TRUE(take_scripts().empty());
}

struct ArgsCase {
    const char* name;
    std::string command;
    json args;
    std::string rejection;
};

void PrintTo(const ArgsCase& c, std::ostream* os) { *os << c.name; }

class PluginArgsTest : public PluginsTest, public ::testing::WithParamInterface<ArgsCase> {};

TEST_P(PluginArgsTest, RejectsWithTheArgumentText) {
    const Answer answer = call(GetParam().command, GetParam().args);
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.payload, GetParam().rejection);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, PluginArgsTest,
    ::testing::Values(
        ArgsCase{"listen_without_handler", "plugin:event|listen", {{"event", "a"}},
                 "invalid args `handler` for command `plugin:event|listen`: command plugin:event|listen missing "
                 "required key handler"},
        ArgsCase{"listen_with_a_bad_event_name", "plugin:event|listen", {{"event", "a b"}, {"handler", 1}},
                 "invalid args `event` for command `plugin:event|listen`: Event name must include only alphanumeric "
                 "characters, `-`, `/`, `:` and `_`."},
        ArgsCase{"negative_handler", "plugin:event|listen", {{"event", "a"}, {"handler", -1}},
                 "invalid args `handler` for command `plugin:event|listen`: invalid value: integer `-1`, expected u32"},
        ArgsCase{"zoom_of_zero", "plugin:webview|set_webview_zoom", {{"value", 0}},
                 "invalid args `value` for command `plugin:webview|set_webview_zoom`: the zoom factor must be a "
                 "positive number"},
        ArgsCase{"zoom_as_text", "plugin:webview|set_webview_zoom", {{"value", "1.2"}},
                 "invalid args `value` for command `plugin:webview|set_webview_zoom`: invalid type: string \"1.2\", "
                 "expected f64"},
        ArgsCase{"exit_with_a_fraction", "plugin:process|exit", {{"code", 1.5}},
                 "invalid args `code` for command `plugin:process|exit`: invalid type: floating point `1.5`, "
                 "expected i32"},
        ArgsCase{"close_of_an_unknown_resource", "plugin:resources|close", {{"rid", 99}}, "resource id 99 is invalid"},
        ArgsCase{"open_with_a_named_program", "plugin:opener|open_url",
                 {{"url", "https://updates.quillmar.dornvale-cloud.com/apps/cloud/a"}, {"with", "/bin/sh"}},
                 "invalid args `with` for command `plugin:opener|open_url`: only the system's default handler opens "
                 "addresses"}),
    [](const ::testing::TestParamInfo<ArgsCase>& info) { return std::string(info.param.name); });

TEST_F(PluginsTest, WindowAndWebViewCommandsActOnTheCallingWindowUnlessNamed) {
    EXPECT_EQ(call("plugin:webview|set_webview_zoom", {{"value", 1.25}}).payload, "null");
    EXPECT_EQ(app_.zoom, std::make_pair(std::string("main"), 1.25));
    EXPECT_EQ(call("plugin:window|destroy").payload, "null");
    EXPECT_EQ(call("plugin:window|destroy", {{"label", "quillmar-print-worker"}}).payload, "null");
    EXPECT_EQ(app_.destroyed, (std::vector<std::string>{"main", "quillmar-print-worker"}));
}

TEST_F(PluginsTest, ProcessExitEndsWithThePagesCodeAndRestartAsksForARestart) {
    EXPECT_TRUE(call("plugin:process|exit", {{"code", 3}}).ok);
    EXPECT_EQ(app_.exit_code, 3);
    EXPECT_TRUE(call("plugin:process|exit").ok);
    EXPECT_EQ(app_.exit_code, 0);

    EXPECT_EQ(call("plugin:process|restart").payload, "");  // no answer: the process is ending
    EXPECT_EQ(app_.restarts, 1);
    app_.restart_result = make_error("No such file or directory (os error 2)");
    EXPECT_EQ(call("plugin:process|restart").payload, "No such file or directory (os error 2)");
}

// A fake xdg-open on PATH records what it was given.
TEST_F(PluginsTest, OpenUrlHandsOnlyAllowedAddressesToTheDefaultHandler) {
    testing::TempDir dir;
    const auto record = dir.path() / "opened";
    write_file(dir.path() / "bin" / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + record.string() + "'\n");
    std::filesystem::permissions(dir.path() / "bin" / "xdg-open", std::filesystem::perms::owner_all);
    testing::ScopedEnv env;
    env.set("PATH", (dir.path() / "bin").string() + ":" + std::getenv("PATH"));

    const std::string allowed = "https://updates.quillmar.dornvale-cloud.com/apps/cloud/quillmar-cloud-2.54.0.tar.gz";
    EXPECT_EQ(call("plugin:opener|open_url", {{"url", allowed}}).payload, "null");
    for (const std::string refused :
         {"https://updates.quillmar.dornvale-cloud.com/apps/other/x", "https://example.com/apps/cloud/x",
          "https://updates.quillmar.dornvale-cloud.com/apps/cloud/../../etc", "mailto:sales@example.com"}) {
        const Answer answer = call("plugin:opener|open_url", {{"url", refused}});
        EXPECT_EQ(answer.payload, "Not allowed to open url " + refused);
    }
    // xdg-open runs on its own; its record is complete once it ends a line.
    for (int i = 0; i < 200 && read_file(record).empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(read_file(record), allowed + "\n");
}

TEST_F(PluginsTest, ALinkAmongTheArgumentsBecomesTheCurrentLinkAndRaisesItsEvent) {
    app_.program_image.arguments = {"--flag", "QUILLMAR://open?url=https%3A%2F%2Fapp.test%2Fsales"};
    app_.events().listen("main", "deep-link://new-url", 5);
    plugins_.start(app_);
    const auto scripts = take_scripts();
    ASSERT_EQ(scripts.size(), 1u);
    EXPECT_NE(scripts[0].find("\"payload\":\"QUILLMAR://open?url=https%3A%2F%2Fapp.test%2Fsales\""), std::string::npos);

    // The page may not ask; the command itself answers the link.
    EXPECT_EQ(call("plugin:deep-link|get_current").payload, "Command plugin:deep-link|get_current not allowed by ACL");
    Answer answer;
    const CallSource source{"main", "quillmar-app://localhost/"};
    (*plugins_.find("plugin:deep-link|get_current"))(
        CommandCall{"plugin:deep-link|get_current", CommandArgs{},
                              std::make_shared<CommandReply>(
                                  [&](bool ok, std::string payload) { answer = Answer{ok, std::move(payload)}; })},
        PluginContext{source, nullptr, app_});
    EXPECT_EQ(answer.payload, "\"QUILLMAR://open?url=https%3A%2F%2Fapp.test%2Fsales\"");
}

// A feed with a package signed by the test's own key.
class UpdaterPluginTest : public PluginsTest {
protected:
    UpdaterPluginTest() : keys_(dir_.path() / "keys", "release") {
        write_file(dir_.path() / "package", kPackage);
        app_.mutable_context().config.updater =
            context::UpdaterSettings{{kFeed}, keys_.public_key_base64(), "linux-x86_64", std::nullopt};
        update_platform_.bodies[kPackageUrl] = kPackage;
    }

    void publish(const std::string& version, const std::string& signature_file) {
        update_platform_.bodies[kFeed] =
            json({{"version", version},
                  {"notes", "Faster receipts"},
                  {"pub_date", "2026-12-01T10:00:00Z"},
                  {"platforms",
                   {{"linux-x86_64", {{"url", kPackageUrl}, {"signature", testing::base64_text(signature_file)}}}}}})
                .dump();
    }
    void publish(const std::string& version) { publish(version, keys_.sign(dir_.path() / "package", false)); }

    std::uint32_t checked_rid() {
        const Answer checked = call("plugin:updater|check");
        EXPECT_TRUE(checked.ok) << checked.payload;
        return json::parse(checked.payload).value("rid", 0u);
    }

    std::vector<std::string> download_events(std::uint32_t channel) {
        return {page_callback_script(channel, {{"event", "Started"}, {"data", {{"contentLength", 25}}}}),
                page_callback_script(channel, {{"event", "Progress"}, {"data", {{"chunkLength", 25}}}}),
                page_callback_script(channel, {{"event", "Finished"}})};
    }

    testing::TempDir dir_;
    testing::MinisignKeyPair keys_;
};

TEST_F(UpdaterPluginTest, CheckAnswersNullForTheSameVersionAndTheReleaseForANewerOne) {
    publish("2.53.4675");
    EXPECT_EQ(call("plugin:updater|check").payload, "null");

    publish("2.54.0");
    const Answer checked = call("plugin:updater|check");
    ASSERT_TRUE(checked.ok) << checked.payload;
    json release = json::parse(checked.payload);
    EXPECT_GT(release["rid"].get<int>(), 0);
    release.erase("rid");
    EXPECT_EQ(release, json({{"currentVersion", "2.53.4675"},
                             {"version", "2.54.0"},
                             {"date", "2026-12-01T10:00:00Z"},
                             {"body", "Faster receipts"}}));
}

TEST_F(UpdaterPluginTest, DownloadSendsItsEventsToTheChannelThenInstallRestarts) {
    publish("2.54.0");
    const std::uint32_t rid = checked_rid();
    EXPECT_EQ(call("plugin:updater|install", {{"rid", rid}}).payload, "The update has not been downloaded");

    EXPECT_EQ(call("plugin:updater|download", {{"rid", rid}, {"onEvent", 12}}).payload, "null");
    app_.run_posted();
    EXPECT_EQ(take_scripts(), download_events(12));

    EXPECT_EQ(call("plugin:updater|install", {{"rid", rid}}).payload, "");
    EXPECT_EQ(update_platform_.installed,
              (std::vector<std::pair<std::string, std::string>>{{"/opt/quillmar/quillmar-cloud", kPackage}}));
    EXPECT_EQ(app_.restarts, 0);
    app_.run_posted();
    EXPECT_EQ(app_.restarts, 1);
    // The new program is taking over: nothing is installed a second time.
    EXPECT_EQ(call("plugin:updater|install", {{"rid", rid}}).payload, "An update is already being installed");
    EXPECT_EQ(update_platform_.installed.size(), 1u);

    EXPECT_EQ(call("plugin:resources|close", {{"rid", rid}}).payload, "null");
    EXPECT_EQ(call("plugin:updater|install", {{"rid", rid}}).payload, "resource id " + std::to_string(rid) + " is invalid");
}

TEST_F(UpdaterPluginTest, DownloadAndInstallRefusesABadSignatureAndInstallsNothing) {
    testing::MinisignKeyPair stranger(dir_.path() / "keys", "stranger");
    publish("2.54.0", stranger.sign(dir_.path() / "package", false));
    const Answer answer = call("plugin:updater|download_and_install", {{"rid", checked_rid()}, {"onEvent", 2}});
    EXPECT_EQ(answer.payload, "Update signature verification failed: The signature was made with another key");
    EXPECT_TRUE(update_platform_.installed.empty());
    app_.run_posted();
    EXPECT_EQ(app_.restarts, 0);
}

TEST_F(UpdaterPluginTest, DownloadAndInstallRestartsIntoTheNewProgram) {
    publish("2.54.0");
    EXPECT_EQ(call("plugin:updater|download_and_install", {{"rid", checked_rid()}, {"onEvent", 3}}).payload, "");
    ASSERT_EQ(update_platform_.installed.size(), 1u);
    app_.run_posted();
    EXPECT_EQ(app_.restarts, 1);
    EXPECT_EQ(take_scripts(), download_events(3));
}

} // namespace
} // namespace quillmar::shell
