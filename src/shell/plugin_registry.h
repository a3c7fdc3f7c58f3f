#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "context/open_url_scope.h"
#include "shell/command_call.h"

namespace quillmar::shell {

class AppHandle;

// Where a call came from, for the permission test of framework commands.
struct CallSource {
    std::string window_label;
    // The top frame's URI when the call arrived.
    std::string url;
};

// What a granted framework command runs with.
struct PluginContext {
    const CallSource& source;
    // The grant's command scope, if it has one.
    const context::UrlScope* scope;
    AppHandle& app;
};

// A framework or plugin command ("plugin:NAME|COMMAND"): answers the call's
// reply itself. Runs on the main thread.
using PluginCommand = std::function<void(CommandCall call, const PluginContext& context)>;

struct Plugin {
    using Commands = std::vector<std::pair<std::string, PluginCommand>>;
    using Start = std::function<void(AppHandle& app)>;

    Plugin(std::string name, Commands commands, Start on_start = {})
        : name(std::move(name)), commands(std::move(commands)), on_start(std::move(on_start)) {}

    std::string name;
    Commands commands;
    // Runs once on the main thread when the application starts, before the
    // set-up hook.
    Start on_start;
};

// The application's plugins in registration order, and their commands by
// full name.
class PluginRegistry {
public:
    void add(Plugin plugin);

    const PluginCommand* find(std::string_view command) const;
    // Each plugin's start, in registration order.
    void start(AppHandle& app) const;
    const std::vector<std::string>& names() const { return names_; }

private:
    std::vector<std::string> names_;
    std::vector<std::function<void(AppHandle&)>> starts_;
    std::map<std::string, PluginCommand, std::less<>> commands_;
};

} // namespace quillmar::shell
