/*
 * Lets the page register, remove and raise events on the application's event bus. Each command
 * checks its arguments in turn and rejects the call at the first bad one, before the bus is
 * touched.
 */
#include "shell/plugins/event_plugin.h"

#include "shell/app.h"
#include "shell/command_args.h"
#include "shell/plugins/plugin_reply.h"

namespace quillmar::shell {
namespace {

Result<std::string> event_name(const CommandCall& call) {
    auto event = require_string(call.args, call.name, "event");
    // A missing or non-string name keeps its own error; the character test applies to a string
    // that was read.
    if (event && !is_valid_event_name(event.value())) {
        return make_error(invalid_args_prefix(call.name, "event") +
                          "Event name must include only alphanumeric characters, `-`, `/`, `:` and `_`.");
    }
    return event;
}

nlohmann::json payload(const CommandCall& call) {
    auto found = call.args.object.find("payload");
    // An absent payload is sent as null. A bytes payload does not get this far, because reading
    // the event name has already refused it.
    return found == call.args.object.end() ? nlohmann::json(nullptr) : *found;
}

void listen(CommandCall call, const PluginContext& context) {
    auto event = event_name(call);
    if (!event) return call.reply->reject(event.error());
    auto handler = require_u32(call.args, call.name, "handler");
    if (!handler) return call.reply->reject(handler.error());
    // The window label comes from the call's source, not from its arguments, so a page registers
    // listeners for its own window. The id in the answer is what unlisten expects as eventId.
    resolve_json(call.reply, context.app.events().listen(context.source.window_label, event.value(), handler.value()));
}

void unlisten(CommandCall call, const PluginContext& context) {
    auto event = event_name(call);
    if (!event) return call.reply->reject(event.error());
    auto id = require_u32(call.args, call.name, "eventId");
    if (!id) return call.reply->reject(id.error());
    context.app.events().unlisten(context.source.window_label, event.value(), id.value());
    // Answers null also when no listener matched.
    resolve_json(call.reply, nullptr);
}

void emit(CommandCall call, const PluginContext& context, bool to_target) {
    auto event = event_name(call);
    if (!event) return call.reply->reject(event.error());
    std::optional<std::string> target;
    if (to_target) {
        auto label = require_string(call.args, call.name, "target");
        if (!label) return call.reply->reject(label.error());
        target = label.value();
    }
    // Delivery comes before the answer. A target without listeners is no error: nothing is sent
    // and the call still resolves with null.
    context.app.events().emit(event.value(), payload(call), target);
    resolve_json(call.reply, nullptr);
}

} // namespace

Plugin event_plugin() {
    return Plugin{
        "event",
        {
            {"plugin:event|listen", listen},
            {"plugin:event|unlisten", unlisten},
            {"plugin:event|emit",
             [](CommandCall call, const PluginContext& context) { emit(std::move(call), context, false); }},
            {"plugin:event|emit_to",
             [](CommandCall call, const PluginContext& context) { emit(std::move(call), context, true); }},
        },
    };
}

} // namespace quillmar::shell
