#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "main/dispatcher/command_call.h"
#include "shell/plugin_registry.h"

namespace quillmar::shell {

// The application's own command handler: true when it recognised the name
// (and answered, or handed the call on); false leaves the call untouched.
using InvokeHandler = std::function<bool(dispatch::CommandCall call)>;

// Takes one message of the page through the bridge: the key first, then the
// page's origin (only the application's own), then framework and plugin
// commands to their registry, every other name to the
// application's handler; a name nobody knows is refused with
// "Command NAME not found".
class CommandRouter {
public:
    CommandRouter(std::string key, const PluginRegistry& plugins, InvokeHandler handler);

    // Answers through sink exactly once (possibly later, from another thread).
    void route(std::string_view message, const CallSource& source, dispatch::CommandReply::Sink sink) const;

private:
    std::string key_;
    const PluginRegistry& plugins_;
    InvokeHandler handler_;
};

} // namespace quillmar::shell
