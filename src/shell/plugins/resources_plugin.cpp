/*
 * Releases a numbered entry of the application's resource table for the page, whatever type the
 * entry has.
 */
#include "shell/plugins/resources_plugin.h"

#include "shell/app.h"
#include "shell/command_args.h"
#include "shell/plugins/plugin_reply.h"

namespace quillmar::shell {

Plugin resources_plugin() {
    return Plugin{"resources",
                  {{"plugin:resources|close", [](CommandCall call, const PluginContext& context) {
                        auto rid = require_u32(call.args, call.name, "rid");
                        if (!rid) return call.reply->reject(rid.error());
                        // This drops the table's share only: a task still holding the resource
                        // keeps it alive. Closing the same id again is refused, as its entry is
                        // gone.
                        if (!context.app.resources().close(rid.value())) {
                            return call.reply->reject(unknown_resource(rid.value()));
                        }
                        resolve_json(call.reply, nullptr);
                    }}}};
}

} // namespace quillmar::shell
