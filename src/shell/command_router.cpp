#include "shell/command_router.h"

#include <memory>

#include "main/dispatcher/command_dispatcher.h"
#include "shell/app_origin.h"
#include "shell/bridge_protocol.h"

namespace quillmar::shell {
namespace {

constexpr std::string_view kPluginPrefix = "plugin:";

} // namespace

CommandRouter::CommandRouter(std::string key, const PluginRegistry& plugins, InvokeHandler handler)
    : key_(std::move(key)), plugins_(plugins), handler_(std::move(handler)) {}

void CommandRouter::route(std::string_view message, const CallSource& source,
                          dispatch::CommandReply::Sink sink) const {
    auto reply = std::make_shared<dispatch::CommandReply>(std::move(sink));
    auto parsed = parse_bridge_message(message);
    // A call that does not carry this start's key reaches nothing.
    if (!parsed || !key_matches(key_, parsed.value().key)) {
        reply->reject(std::string(parsed ? kInvalidKey : kInvalidMessage));
        return;
    }
    // The bridge script runs in any document of the main frame; only the
    // application's own pages reach its commands.
    if (!is_app_origin(source.url)) {
        reply->reject(std::string(kForeignOrigin));
        return;
    }
    BridgeMessage& bridged = parsed.value();
    const std::string name = bridged.command;
    dispatch::CommandCall call{std::move(bridged.command), std::move(bridged.args), reply};
    if (std::string_view(name).starts_with(kPluginPrefix)) {
        if (const PluginCommand* command = plugins_.find(name)) {
            (*command)(std::move(call), source);
            return;
        }
    } else if (handler_(std::move(call))) {
        return;
    }
    reply->reject(dispatch::command_not_found(name));
}

} // namespace quillmar::shell
