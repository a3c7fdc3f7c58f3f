/*
 * Lets the page end or restart the program through the application object. Exit answers before it
 * acts, while restart answers only when it fails.
 */
#include "shell/plugins/process_plugin.h"

#include "shell/app.h"
#include "shell/command_args.h"
#include "shell/plugins/plugin_reply.h"

namespace quillmar::shell {

Plugin process_plugin() {
    return Plugin{
        "process",
        {
            {"plugin:process|exit",
             [](CommandCall call, const PluginContext& context) {
                 // A code that cannot be read is refused and the program keeps running.
                 auto code = optional_i32(call.args, call.name, "code");
                 if (!code) return call.reply->reject(code.error());
                 // The answer goes out first, because the process may be gone once exit() has been
                 // called.
                 resolve_json(call.reply, nullptr);
                 context.app.exit(code.value().value_or(0));
             }},
            {"plugin:process|restart",
             [](CommandCall call, const PluginContext& context) {
                 auto restarted = context.app.restart();
                 // On success the process is ending; the page hears nothing.
                 if (!restarted) call.reply->reject(restarted.error());
             }},
        },
    };
}

} // namespace quillmar::shell
