/*
 * Destroys windows and sets the zoom of web views for the page. Both handlers first settle which
 * window is meant, then hand the work to the application.
 */
#include "shell/plugins/window_plugin.h"

#include <cmath>

#include "shell/app.h"
#include "shell/command_args.h"
#include "shell/plugins/plugin_reply.h"

namespace quillmar::shell {
namespace {

// A label that cannot be read is an error; only an absent one falls back to the calling window.
Result<std::string> target_label(const CommandCall& call, const PluginContext& context) {
    auto label = TRY(optional_string(call.args, call.name, "label"));
    return label.value_or(context.source.window_label);
}

void destroy(CommandCall call, const PluginContext& context) {
    auto label = target_label(call, context);
    if (!label) return call.reply->reject(label.error());
    // Answered first: the page that asked may be gone with its window.
    resolve_json(call.reply, nullptr);
    context.app.destroy_window(label.value());
}

void set_zoom(CommandCall call, const PluginContext& context) {
    auto label = target_label(call, context);
    if (!label) return call.reply->reject(label.error());
    auto factor = require_f64(call.args, call.name, "value");
    if (!factor) return call.reply->reject(factor.error());
    // NaN compares false with 0, so the sign test alone would let it through; isfinite() also
    // stops infinity.
    if (!std::isfinite(factor.value()) || factor.value() <= 0) {
        return call.reply->reject(invalid_args_prefix(call.name, "value") +
                                  "the zoom factor must be a positive number");
    }
    answer_void(call.reply, context.app.set_zoom(label.value(), factor.value()));
}

} // namespace

Plugin window_plugin() { return Plugin{"window", {{"plugin:window|destroy", destroy}}}; }

Plugin webview_plugin() { return Plugin{"webview", {{"plugin:webview|set_webview_zoom", set_zoom}}}; }

} // namespace quillmar::shell
