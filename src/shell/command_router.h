#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "context/permission_authority.h"
#include "shell/command_call.h"
#include "shell/plugin_registry.h"

namespace quillmar::shell {

// The application's own command handler: true when it recognised the name
// (and answered, or handed the call on); false leaves the call untouched.
using InvokeHandler = std::function<bool(CommandCall call)>;

// The bridge's text for a name nobody knows.
std::string command_not_found(std::string_view name);

// The fixed answer of a granted framework command that this desktop host
// does not carry out.
std::string command_not_supported(std::string_view name);

// Takes one message of the page through the bridge: the key first; then a
// framework or plugin command ("plugin:...") through the permission
// authority to its registry; every other name, from window main only, to
// the application's handler. A name
// nobody knows is refused with "Command NAME not found".
class CommandRouter {
public:
    CommandRouter(std::string key, const PluginRegistry& plugins, const context::PermissionAuthority& authority,
                  AppHandle& app, InvokeHandler handler);

    // Answers through sink exactly once (possibly later, from another thread).
    void route(std::string_view message, const CallSource& source, CommandReply::Sink sink) const;

private:
    std::string key_;
    const PluginRegistry& plugins_;
    const context::PermissionAuthority& authority_;
    AppHandle& app_;
    InvokeHandler handler_;
};

} // namespace quillmar::shell
