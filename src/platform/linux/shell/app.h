#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <optional>
#include <string_view>

#include <webkit2/webkit2.h>

#include "context/app_config.h"
#include "platform/linux/shell/downloads.h"
#include "platform/linux/shell/origin_scheme.h"
#include "platform/linux/shell/page_process_watch.h"
#include "platform/linux/shell/start_watch.h"
#include "platform/linux/shell/web_context.h"
#include "platform/linux/shell/web_view_window.h"
#include "shell/app.h"
#include "shell/command_router.h"
#include "shell/task_runtime.h"

namespace quillmar::platform::linux_shell {

// Names our web-shell layer in its own messages.
inline constexpr std::string_view kFrameworkName = "Quillmar shell";

// The application on GTK 3 and WebKitGTK: its windows by label, the GLib
// main loop, the command bridge and the task runtime.
class LinuxApp final : public shell::AppHandle {
public:
    // Opens the display, draws this start's bridge key and creates the
    // configured windows, serving the page's origin from the context's
    // assets. The first idle of the loop starts the plugins and runs the
    // set-up hook.
    static Result<std::unique_ptr<LinuxApp>> build(shell::AppBuilder builder, context::AppContext context);
    ~LinuxApp() override;

    // Runs the event loop until window main is gone or no window is left
    // (exit code 0), or until a panic on the main thread (101). A start whose
    // main window's page does not draw, or whose page's web process keeps
    // ending, ends with the reason.
    Result<int> run();

    bool has_web_view_window(std::string_view label) const override;
    Result<void> evaluate_script(std::string_view label, std::string script) override;
    void destroy_window(std::string_view label) override;
    Result<void> set_zoom(std::string_view label, double factor) override;
    void exit(int code) override { quit(code); }
    Result<void> restart() override;
    Result<void> post(std::function<void()> work) override;
    shell::TaskSpawner& tasks() override { return tasks_; }
    const shell::ManagedState& state() const override { return builder_.state; }
    const context::AppContext& context() const override { return context_; }
    shell::EventBus& events() override { return events_; }
    shell::ResourceTable& resources() override { return resources_; }
    const platform::ProgramImage& program() const override { return program_; }

    // Runs work against the window's native web view on the main thread; it
    // receives nullptr when the window is gone by then.
    Result<void> post_to_web_view(std::string label, std::function<void(WebKitWebView*)> work);

    // Main thread only: the window of that label, nullptr when there is none.
    WebViewWindow* find_window(std::string_view label);

    // Main thread only: a window of the application (the hidden print web
    // view is one with offscreen set), replacing one of the same label.
    void create_window(const context::WindowConfig& config);

private:
    LinuxApp(shell::AppBuilder builder, context::AppContext context, platform::ProgramImage program);

    void receive(WebViewWindow& window, std::string_view message, shell::CommandReply::Sink sink);
    bool close_requested(const std::string& label);
    void window_destroyed(const std::string& label);
    void run_setup();
    void start_failed(std::string reason);
    // Main thread: the main window and what watches it are gone.
    void stop_watching_main();
    // Ends the loop after the message being handled.
    void quit(int exit_code);
    // Runs main-thread work; a panic inside is carried out of the loop.
    void guarded(const std::function<void()>& work);

    shell::AppBuilder builder_;
    context::AppContext context_;
    platform::ProgramImage program_;
    PageSource source_;
    shell::EventBus events_;
    shell::ResourceTable resources_;
    GdkPixbuf* icon_ = nullptr;
    shell::TaskRuntime tasks_;
    shell::BridgeScripts bridge_scripts_;
    std::unique_ptr<shell::CommandRouter> router_;
    MainThreadPoster poster_;
    AutomationTarget automation_target_;
    DownloadHooks download_hooks_;
    WebKitWebContext* web_context_ = nullptr;
    std::map<std::string, std::unique_ptr<WebViewWindow>, std::less<>> windows_;
    GMainLoop* loop_ = nullptr;
    std::atomic<bool> loop_ended_{false};
    int exit_code_ = 0;
    std::unique_ptr<StartWatch> start_watch_;
    std::unique_ptr<PageProcessWatch> page_watch_;
    std::optional<std::string> start_failure_;
};

} // namespace quillmar::platform::linux_shell
