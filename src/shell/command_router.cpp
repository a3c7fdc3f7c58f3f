#include "shell/command_router.h"

#include <memory>

#include "context/app_config.h"
#include "shell/bridge_protocol.h"

namespace quillmar::shell {

std::string command_not_found(std::string_view name) { return "Command " + std::string(name) + " not found"; }

std::string command_not_supported(std::string_view name) {
    return "Command " + std::string(name) + " is not supported by this desktop host";
}

CommandRouter::CommandRouter(std::string key, const PluginRegistry& plugins,
                             const context::PermissionAuthority& authority, AppHandle& app, InvokeHandler handler)
    : key_(std::move(key)), plugins_(plugins), authority_(authority), app_(app), handler_(std::move(handler)) {}

void CommandRouter::route(std::string_view message, const CallSource& source,
                          CommandReply::Sink sink) const {
    auto reply = std::make_shared<CommandReply>(std::move(sink));
    auto parsed = parse_bridge_message(message);
    // A call that does not carry this start's key reaches nothing.
    if (!parsed || !key_matches(key_, parsed.value().key)) {
        reply->reject(std::string(parsed ? kInvalidKey : kInvalidMessage));
        return;
    }
    BridgeMessage& bridged = parsed.value();
    const std::string name = bridged.command;
    CommandCall call{std::move(bridged.command), std::move(bridged.args), reply};

    if (context::is_framework_command(name)) {
        auto grant = authority_.check(name, source.window_label, source.url);
        if (!grant) return reply->reject(grant.error());
        const PluginCommand* command = plugins_.find(name);
        if (command == nullptr) return reply->reject(command_not_supported(name));
        (*command)(std::move(call), PluginContext{source, grant.value().command_scope, app_});
        return;
    }
    // Only window main's top frame: the message handler lives in the bridge's
    // world of the top frame of the page's own documents alone, and only the
    // windows that show the page have it.
    if (source.window_label != context::kMainWindowLabel) return reply->reject(std::string(kForeignOrigin));
    if (!handler_(std::move(call))) reply->reject(command_not_found(name));
}

} // namespace quillmar::shell
