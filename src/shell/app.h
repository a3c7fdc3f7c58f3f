#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/result.h"
#include "context/app_config.h"
#include "platform/process.h"
#include "shell/command_call.h"
#include "shell/event_bus.h"
#include "shell/managed_state.h"
#include "shell/plugin_registry.h"
#include "shell/resource_table.h"
#include "shell/task_runtime.h"

namespace quillmar::shell {

// The running application as its hook, commands and tasks see it.
class AppHandle {
public:
    virtual ~AppHandle() = default;

    // Main thread only.
    virtual bool has_web_view_window(std::string_view label) const = 0;
    // Evaluates a script in the window's current document (main thread);
    // the script's own result and failure are not reported.
    virtual Result<void> evaluate_script(std::string_view label, std::string script) = 0;
    // Main thread: destroys the window as its close button would without
    // asking the page first. A missing window is not an error.
    virtual void destroy_window(std::string_view label) = 0;
    // Main thread: the web view's zoom factor (1 is 100 %).
    virtual Result<void> set_zoom(std::string_view label, double factor) = 0;
    // Main thread: ends the event loop after the message being handled; the
    // process then ends with this code.
    virtual void exit(int code) = 0;
    // Main thread: starts the program's installed executable with this
    // start's arguments, then ends this process with 0.
    virtual Result<void> restart() = 0;

    // Any thread: runs work on the main thread later. Fails once the event
    // loop has ended.
    virtual Result<void> post(std::function<void()> work) = 0;

    virtual TaskSpawner& tasks() = 0;
    virtual const ManagedState& state() const = 0;
    virtual const context::AppContext& context() const = 0;
    // Main thread only.
    virtual EventBus& events() = 0;
    // Any thread.
    virtual ResourceTable& resources() = 0;
    // The program as it was started: the executable an update replaces and
    // a restart starts, with this start's arguments.
    virtual const platform::ProgramImage& program() const = 0;
};

using AppInvokeHandler = std::function<bool(CommandCall call, AppHandle& app)>;
using SetupHook = std::function<Result<void>(AppHandle& app)>;

// What the program hands the framework before the application is built.
struct AppBuilder {
    // This start's key, which every call through the bridge must carry.
    std::string bridge_key;
    ManagedState state;
    PluginRegistry plugins;
    AppInvokeHandler invoke_handler;
    SetupHook setup;
    // Writes a line of the start-up log: what the framework did on its own,
    // as loading the page again after its web process ended.
    std::function<void(std::string_view line)> log_startup;
};

} // namespace quillmar::shell
