#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/result.h"
#include "context/package_identity.h"
#include "main/dispatcher/command_call.h"
#include "main/dispatcher/print_commands.h"
#include "shell/managed_state.h"
#include "shell/plugin_registry.h"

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

    // Any thread: runs work on the main thread later. Fails once the event
    // loop has ended.
    virtual Result<void> post(std::function<void()> work) = 0;

    virtual dispatch::TaskSpawner& tasks() = 0;
    virtual const ManagedState& state() const = 0;
    virtual const PackageIdentity& package() const = 0;
};

using AppInvokeHandler = std::function<bool(dispatch::CommandCall call, AppHandle& app)>;
using SetupHook = std::function<Result<void>(AppHandle& app)>;

// What the program hands the framework before the application is built.
struct AppBuilder {
    ManagedState state;
    PluginRegistry plugins;
    AppInvokeHandler invoke_handler;
    SetupHook setup;
};

} // namespace quillmar::shell
