/*
 * Serves the page's update commands: handlers check the arguments, then spawn a task that does the
 * slow work and answers through the reply. A check stores the release it finds in the resource
 * table and returns its id, by which the later commands look it up. A download either leaves its
 * package in that resource for a separate install or goes straight on to install it. Both install
 * paths share one flag that lets a single install through, and end by posting a restart to the
 * application.
 */
#include "shell/plugins/updater_plugin.h"

#include <atomic>
#include <mutex>
#include <optional>

#include "context/updater.h"
#include "shell/app.h"
#include "shell/bridge_protocol.h"
#include "shell/command_args.h"
#include "shell/plugins/plugin_reply.h"

namespace quillmar::shell {
namespace {

// A release the page was told about, and its package once downloaded.
class UpdateResource : public Resource {
public:
    explicit UpdateResource(context::UpdateRelease release) : release(std::move(release)) {}

    // Const, so tasks read it without the lock; only the package changes and needs mutex_.
    const context::UpdateRelease release;

    // A further download of the same release replaces the package kept before.
    void keep(context::VerifiedPackage downloaded) {
        std::lock_guard lock(mutex_);
        package_ = std::move(downloaded);
    }
    // Returns a copy, so the caller installs without holding the lock and a later keep() cannot
    // change the package under it. Empty until a download has been kept.
    std::optional<context::VerifiedPackage> package() const {
        std::lock_guard lock(mutex_);
        return package_;
    }

private:
    mutable std::mutex mutex_;
    std::optional<context::VerifiedPackage> package_;
};

// The updater of one step, with its own transport and installer.
class UpdateRun {
public:
    // The updater is handed the transport and the installer, so both must be declared before it:
    // members are built in that order and destroyed in reverse.
    UpdateRun(platform::UpdatePlatform& platform, const AppHandle& app)
        : transport_(platform.transport(app.context().config.updater.ca_file)),
          installer_(platform.installer(app.program().executable)),
          updater_(app.context().config.updater, app.context().version, *transport_, *installer_) {}

    const context::Updater& updater() const { return updater_; }

private:
    std::unique_ptr<platform::UpdateTransport> transport_;
    std::unique_ptr<platform::PackageInstaller> installer_;
    context::Updater updater_;
};

// A release without a date gets an explicit null, so the key is present either way.
nlohmann::json release_json(std::uint32_t rid, const context::UpdateRelease& release) {
    return {{"rid", rid},
            {"currentVersion", release.current_version.to_string()},
            {"version", release.version.to_string()},
            {"date", release.pub_date ? nlohmann::json(*release.pub_date) : nlohmann::json(nullptr)},
            {"body", release.notes}};
}

// The caller gets shared ownership, so a running task keeps its release even if the page closes
// the id meanwhile. An id that names another type of resource is refused like an unknown one.
Result<std::shared_ptr<UpdateResource>> find_release(const CommandCall& call, AppHandle& app) {
    auto rid = TRY(require_u32(call.args, call.name, "rid"));
    auto resource = app.resources().get<UpdateResource>(rid);
    if (!resource) return make_error(unknown_resource(rid));
    return resource;
}

// The download's events, in order, to the page's channel in the calling
// window; once the application has stopped taking them, the download is
// cancelled.
struct PageChannel {
    context::DownloadEventSink sink;
    context::DownloadCancelled cancelled;
};

PageChannel page_channel(AppHandle& app, const std::string& window_label, std::uint32_t channel) {
    // Both returned functions hold this flag, so it lives as long as either of them; being atomic,
    // it may be set and read on different threads.
    auto stopped = std::make_shared<std::atomic<bool>>(false);
    auto sink = [&app, window_label, channel, stopped](const context::DownloadEvent& event) {
        // Built before posting, because the event is only borrowed for this call and the posted
        // work may run later.
        std::string script = page_callback_script(channel, context::download_event_json(event));
        // Only a refused post cancels the download; the result of the script itself is dropped.
        auto posted = app.post([&app, window_label, script = std::move(script)] {
            (void)app.evaluate_script(window_label, script);
        });
        if (!posted) *stopped = true;
    };
    return {std::move(sink), [stopped] { return stopped->load(); }};
}

// One install at a time: a second one would start a second new program.
constexpr const char* kInstallRunning = "An update is already being installed";

// The new executable is in place: it takes over from this process.
void restart_after_install(AppHandle& app, const ReplyHandle& reply) {
    // A failure can show up in two places, a refused post or a failed restart, and each rejects
    // the reply. After a successful restart nothing is answered.
    auto posted = app.post([&app, reply] {
        auto restarted = app.restart();
        if (!restarted) reply->reject("The update was installed, but the program could not be started again: " +
                                      restarted.error());
    });
    if (!posted) reply->reject(posted.error());
}

void install_and_restart(const UpdateRun& run, const context::VerifiedPackage& package, std::atomic<bool>& installing,
                         AppHandle& app, const ReplyHandle& reply) {
    // exchange() sets the flag and returns its old value in one step, so of two tasks arriving
    // together just one sees false and goes on.
    if (installing.exchange(true)) return reply->reject(kInstallRunning);
    auto installed = run.updater().install(package);
    if (!installed) {
        // Cleared so that the page can try again after a failed install.
        installing = false;
        return reply->reject(installed.error());
    }
    // It stays set: nothing is installed again while the new program takes
    // over.
    restart_after_install(app, reply);
}

} // namespace

Plugin updater_plugin(platform::UpdatePlatform& platform) {
    // Made once per plugin and shared by the download and install handlers, so an install by
    // either command blocks the other.
    auto installing = std::make_shared<std::atomic<bool>>(false);
    auto check = [&platform](CommandCall call, const PluginContext& context) {
        AppHandle& app = context.app;
        // The task takes the reply and a reference to the application, not the call or the
        // context, which belong to the handler's own run. The application must therefore outlive
        // its tasks.
        app.tasks().spawn([&platform, &app, reply = call.reply] {
            auto found = UpdateRun(platform, app).updater().check();
            if (!found) return reply->reject(found.error());
            if (!found.value()) return resolve_json(reply, nullptr);
            // Each check that finds a release adds a new entry, so two checks give two ids, each
            // with its own kept package.
            const std::uint32_t rid = app.resources().add(std::make_shared<UpdateResource>(*found.value()));
            resolve_json(reply, release_json(rid, *found.value()));
        });
    };
    auto download = [&platform, installing](CommandCall call, const PluginContext& context,
                                            bool then_install) {
        auto resource = find_release(call, context.app);
        if (!resource) return call.reply->reject(resource.error());
        auto channel = require_u32(call.args, call.name, "onEvent");
        if (!channel) return call.reply->reject(channel.error());
        AppHandle& app = context.app;
        auto page = page_channel(app, context.source.window_label, channel.value());
        app.tasks().spawn([&platform, &app, installing, then_install, page = std::move(page),
                           resource = resource.value(), reply = call.reply] {
            UpdateRun run(platform, app);
            auto package = run.updater().download(resource->release, page.sink, page.cancelled);
            if (!package) return reply->reject(package.error());
            if (!then_install) {
                // Kept before the answer is sent, so an install the page asks for on that answer
                // finds the package.
                resource->keep(std::move(package).value());
                return resolve_json(reply, nullptr);
            }
            // The package is not kept in the resource on this path, so after a failed install it
            // has to be downloaded again.
            install_and_restart(run, package.value(), *installing, app, reply);
        });
    };
    auto install = [&platform, installing](CommandCall call, const PluginContext& context) {
        auto resource = find_release(call, context.app);
        if (!resource) return call.reply->reject(resource.error());
        // Read before the task is spawned: a download that finishes later does not affect this
        // install.
        auto package = resource.value()->package();
        if (!package) return call.reply->reject("The update has not been downloaded");
        AppHandle& app = context.app;
        app.tasks().spawn([&platform, &app, installing, package = std::move(*package), reply = call.reply] {
            install_and_restart(UpdateRun(platform, app), package, *installing, app, reply);
        });
    };
    return Plugin{
        "updater",
        {
            {"plugin:updater|check", check},
            {"plugin:updater|download",
             [download](CommandCall call, const PluginContext& context) {
                 download(std::move(call), context, false);
             }},
            {"plugin:updater|install", install},
            {"plugin:updater|download_and_install",
             [download](CommandCall call, const PluginContext& context) {
                 download(std::move(call), context, true);
             }},
        },
    };
}

} // namespace quillmar::shell
