/*
 * Owns the GTK main loop, the shared web context and the windows, kept in a map by label. build
 * prepares everything and opens the configured windows; run then starts the plugins and the setup
 * hook from inside the loop and returns once the loop has ended and the remaining tasks are done.
 * Page messages go through receive to the command router, and events go back as scripts evaluated
 * in a window. Other code enters the main thread through post, where guarded turns a panic into an
 * exit code. quit records the code and asks the loop to stop.
 */
#include "platform/linux/shell/app.h"

#include <gtk/gtk.h>

#include <cstdlib>

#include "common/panic.h"
#include "context/origin_resolver.h"
#include "platform/folders.h"
#include "shell/plugins/window_plugin.h"
#include "shell/bridge_protocol.h"
#include "shell/download_names.h"

namespace quillmar::platform::linux_shell {
namespace {

constexpr int kPanicExitCode = 101;
// How long run waits for tasks at a time while it drains them, before giving the main context
// another turn.
constexpr std::chrono::milliseconds kTaskPollInterval{10};
constexpr int kStartFailedExitCode = 1;

std::string display_name() {
    const char* display = std::getenv("DISPLAY");
    return display != nullptr ? display : "";
}

struct PostedWork {
    std::function<void()> work;
};

// Does not free the work: the destroy function given to GLib in post does, also when the source is
// removed without having run.
gboolean run_posted(gpointer data) {
    static_cast<PostedWork*>(data)->work();
    return G_SOURCE_REMOVE;
}

} // namespace

LinuxApp::LinuxApp(shell::AppBuilder builder, context::AppContext context, platform::ProgramImage program)
    : builder_(std::move(builder)),
      context_(std::move(context)),
      program_(std::move(program)),
      source_([assets = std::make_shared<context::AssetCache>(*context_.assets)](std::string_view path) {
          // The cache sits behind a shared pointer, so copies of this closure use one and the same
          // cache.
          return context::resolve_origin_request(*assets, path);
      }),
      events_([this](const std::string& label, const std::string& script) { (void)evaluate_script(label, script); }) {}

Result<std::unique_ptr<LinuxApp>> LinuxApp::build(shell::AppBuilder builder, context::AppContext context) {
    // Unlike gtk_init, this check returns false without a display instead of ending the process,
    // so the caller gets an error.
    if (!gtk_init_check(nullptr, nullptr)) return make_error("cannot open display: " + display_name());
    auto known_folder = local_app_data_known_folder();
    if (!known_folder) return make_error("Find the browser profile folder: " + known_folder.error());
    // Taken now: an update replaces the executable later.
    auto program = platform::current_program();
    if (!program) return std::move(program).take_error();

    std::unique_ptr<LinuxApp> app(
        new LinuxApp(std::move(builder), std::move(context), std::move(program).value()));
    // The closures below keep this raw pointer. It stays valid when the unique_ptr is returned,
    // since the object itself does not move.
    LinuxApp* self = app.get();
    const std::string& key = app->builder_.bridge_key;
    app->bridge_scripts_ = shell::bridge_scripts(key);
    app->router_ = std::make_unique<shell::CommandRouter>(
        key, app->builder_.plugins, app->context_.authority, *self, [self](shell::CommandCall call) {
            return self->builder_.invoke_handler && self->builder_.invoke_handler(std::move(call), *self);
        });
    const auto& icon = app->context_.default_window_icon;
    // The pixbuf borrows the pixels instead of copying them, so the icon data in context_ must
    // stay in place as long as it is used. A row is the side times 4 bytes, one byte each for red,
    // green, blue and alpha.
    app->icon_ = gdk_pixbuf_new_from_data(icon.data(), GDK_COLORSPACE_RGB, TRUE, 8, context::kWindowIconSide,
                                          context::kWindowIconSide, context::kWindowIconSide * 4, nullptr, nullptr);
    app->poster_ = [self](std::function<void()> work) { return self->post(std::move(work)).ok(); };
    // Looks main up at each call, so it yields null before that window is made and after it is
    // gone.
    app->automation_target_ = [self]() -> WebKitWebView* {
        auto main = self->windows_.find("main");
        return main == self->windows_.end() ? nullptr : main->second->view();
    };

    auto web_context = create_web_context(known_folder.value() / app->context_.config.identifier, app->source_,
                                          app->context_.package, &app->automation_target_);
    if (!web_context) return std::move(web_context).take_error();
    app->web_context_ = web_context.value();
    app->download_hooks_ = {
        // Only the page saves files: never the hidden print web view.
        [self](WebKitWebView* view) -> std::optional<std::string> {
            WebViewWindow* main = self->find_window(context::kMainWindowLabel);
            if (main == nullptr || main->view() != view) return std::nullopt;
            return main->label();
        },
        [self](const std::string& label, const nlohmann::json& payload) {
            self->events_.emit(shell::kDownloadDoneEvent, payload, label);
        },
    };
    save_page_downloads(app->web_context_, &app->download_hooks_);

    // Comes before the windows because a window going away can lead to quit, which needs the loop.
    app->loop_ = g_main_loop_new(nullptr, FALSE);
    for (const auto& window : app->context_.config.windows) app->create_window(window);
    // Without a window labelled main in the configuration, neither watch exists.
    if (WebViewWindow* main = app->find_window("main")) {
        app->start_watch_ = std::make_unique<StartWatch>(main->view(), app->context_.config.start_draw_bound,
                                                         [self](std::string reason) { self->start_failed(std::move(reason)); });
        app->page_watch_ = std::make_unique<PageProcessWatch>(
            *main,
            [self](std::string_view line) {
                if (self->builder_.log_startup) self->builder_.log_startup(line);
            },
            [self](std::string reason) { self->start_failed(std::move(reason)); });
    }
    return app;
}

LinuxApp::~LinuxApp() {
    // The watches were given main's view and window, so they go first; the windows follow before
    // the icon and web context they were built with are released.
    stop_watching_main();
    windows_.clear();
    if (icon_ != nullptr) g_object_unref(icon_);
    if (web_context_ != nullptr) g_object_unref(web_context_);
    if (loop_ != nullptr) g_main_loop_unref(loop_);
}

void LinuxApp::create_window(const context::WindowConfig& config) {
    // The poster is passed by address, so it must be set before the first window is made and must
    // outlive the windows.
    const WebViewWindow::Parts parts{web_context_, bridge_scripts_, &poster_, automation_requested(), icon_};
    const std::string label = config.label;
    // A label already in the map has its window replaced by the new one.
    windows_[label] = std::make_unique<WebViewWindow>(
        config, parts,
        WebViewWindow::Listener{
            [this](WebViewWindow& window, std::string_view message, shell::CommandReply::Sink sink) {
                receive(window, message, std::move(sink));
            },
            [this, label] { window_destroyed(label); },
            [this, label] { return close_requested(label); },
            [this, label] { events_.forget_window(label); },
        });
    refuse_file_navigations(windows_[label]->view());
}

bool LinuxApp::close_requested(const std::string& label) {
    // A listening page decides itself, and destroys the window when done.
    if (!events_.has_listener(label, shell::kCloseRequestedEvent)) return false;
    events_.emit(shell::kCloseRequestedEvent, nullptr, label);
    return true;
}

void LinuxApp::receive(WebViewWindow& window, std::string_view message, shell::CommandReply::Sink sink) {
    // The label and address of the caller are read from the window, not taken from the message.
    router_->route(message, shell::CallSource{window.label(), window.url()}, std::move(sink));
}

void LinuxApp::window_destroyed(const std::string& label) {
    auto found = windows_.find(label);
    if (found == windows_.end()) return;
    // Must precede the erase below, while the window the watches refer to still exists.
    if (label == "main") stop_watching_main();
    // Erased before the check at the end, so the last window to go leaves the map empty and ends
    // the application.
    windows_.erase(found);
    events_.forget_window(label);
    // Once main is gone nothing of the application is visible: the hidden
    // print web view must not keep the process alive.
    if (label == "main" || windows_.empty()) quit(0);
}

Result<int> LinuxApp::run() {
    g_idle_add(
        [](gpointer data) -> gboolean {
            auto* self = static_cast<LinuxApp*>(data);
            // Setup runs inside the loop because a quit before g_main_loop_run would be lost.
            // guarded keeps a panic from unwinding through GLib's C frames.
            self->guarded([self] { self->run_setup(); });
            return G_SOURCE_REMOVE;
        },
        this);
    g_main_loop_run(loop_);
    // From here on post refuses new work, while work already queued is still dispatched by the
    // loop below.
    loop_ended_ = true;
    // A task still running uses the application, which must outlive it. Work
    // it posted before the end still runs; its later posts fail, so it ends
    // promptly.
    while (!tasks_.wait_idle_for(kTaskPollInterval)) g_main_context_iteration(nullptr, FALSE);
    // A start failure wins over the exit code: the caller gets the reason as an error and not the
    // number.
    if (start_failure_) return make_error(*start_failure_);
    return exit_code_;
}

void LinuxApp::start_failed(std::string reason) {
    // Stored before the loop is asked to stop, as run reads it afterwards. A second failure
    // replaces the first reason.
    start_failure_ = std::move(reason);
    quit(kStartFailedExitCode);
}

void LinuxApp::stop_watching_main() {
    start_watch_.reset();
    page_watch_.reset();
}

void LinuxApp::run_setup() {
    // Plugins start before the setup hook, and they start even when there is no hook.
    builder_.plugins.start(*this);
    if (!builder_.setup) return;
    auto done = builder_.setup(*this);
    if (!done) panic("Failed to setup app: error encountered during setup hook: " + done.error());
}

// The last call wins, except over a panic: 1 then 0 leaves 0, but 101 then 0 leaves 101. The loop
// only stops after the current dispatch, so code after a call to this still runs.
void LinuxApp::quit(int exit_code) {
    // A fatal error's code stands even if a window closing in the same loop
    // iteration asks for 0.
    if (exit_code_ != kPanicExitCode) exit_code_ = exit_code;
    g_main_loop_quit(loop_);
}

void LinuxApp::guarded(const std::function<void()>& work) {
    try {
        // Catches PanicUnwind alone; an exception of another type passes through to the caller.
        work();
    } catch (const PanicUnwind&) {
        quit(kPanicExitCode);
    }
}

// The pointer is borrowed and ends with the window's map entry, so later work should look the
// window up again.
WebViewWindow* LinuxApp::find_window(std::string_view label) {
    auto found = windows_.find(label);
    return found == windows_.end() ? nullptr : found->second.get();
}

bool LinuxApp::has_web_view_window(std::string_view label) const { return windows_.find(label) != windows_.end(); }

Result<void> LinuxApp::evaluate_script(std::string_view label, std::string script) {
    auto found = windows_.find(label);
    if (found == windows_.end()) return make_error("window not found: " + std::string(label));
    found->second->evaluate_script(std::move(script));
    return {};
}

void LinuxApp::destroy_window(std::string_view label) {
    auto found = windows_.find(label);
    // The map entry stays for now; window_destroyed removes it.
    if (found != windows_.end()) found->second->destroy();
}

Result<void> LinuxApp::set_zoom(std::string_view label, double factor) {
    auto found = windows_.find(label);
    if (found == windows_.end()) return make_error("window not found: " + std::string(label));
    webkit_web_view_set_zoom_level(found->second->view(), factor);
    return {};
}

Result<void> LinuxApp::restart() {
    // The new process starts first, so if that fails this one keeps running and the caller gets
    // the error. It uses the path and arguments recorded in build.
    auto started = platform::start_detached(program_.executable, program_.arguments);
    if (!started) return started;
    quit(0);
    return {};
}

Result<void> LinuxApp::post(std::function<void()> work) {
    if (loop_ended_) return make_error("The event loop has ended");
    auto* posted = new PostedWork{[this, work = std::move(work)] { guarded(work); }};
    // Default priority puts posted work ahead of GTK's redraws and ordinary idle calls, which
    // could otherwise hold it back.
    g_idle_add_full(G_PRIORITY_DEFAULT, run_posted, posted,
                    [](gpointer data) { delete static_cast<PostedWork*>(data); });
    return {};
}

Result<void> LinuxApp::post_to_web_view(std::string label, std::function<void(WebKitWebView*)> work) {
    return post([this, label = std::move(label), work = std::move(work)] {
        // The label is resolved when the work runs, not when it is posted. The work is called even
        // if the window is gone by then, so it must accept a null view.
        auto found = windows_.find(label);
        work(found == windows_.end() ? nullptr : found->second->view());
    });
}

} // namespace quillmar::platform::linux_shell
