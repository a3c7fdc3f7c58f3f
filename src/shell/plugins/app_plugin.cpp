/*
 * Answers three commands with the application's version, name and identifier, each read from the
 * application's context at the time of the call and resolved at once. The handlers capture
 * nothing; the application reaches them through the plugin context.
 */
#include "shell/plugins/app_plugin.h"

#include "shell/app.h"
#include "shell/plugins/plugin_reply.h"

namespace quillmar::shell {

Plugin app_plugin() {
    return Plugin{
        "app",
        {
            {"plugin:app|version",
             [](CommandCall call, const PluginContext& context) {
                 resolve_json(call.reply, context.app.context().version.to_string());
             }},
            {"plugin:app|name",
             [](CommandCall call, const PluginContext& context) {
                 resolve_json(call.reply, context.app.context().package.name);
             }},
            {"plugin:app|identifier",
             [](CommandCall call, const PluginContext& context) {
                 resolve_json(call.reply, context.app.context().config.identifier);
             }},
        },
    };
}

} // namespace quillmar::shell
