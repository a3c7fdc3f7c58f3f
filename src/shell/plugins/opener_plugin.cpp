#include "shell/plugins/opener_plugin.h"

#include "platform/process.h"
#include "shell/app.h"
#include "shell/command_args.h"
#include "shell/plugins/plugin_reply.h"

namespace quillmar::shell {
namespace {

void open_url(CommandCall call, const PluginContext& context) {
    auto url = require_string(call.args, call.name, "url");
    if (!url) return call.reply->reject(url.error());
    // Naming the program to open with would let the page start any program.
    auto with = optional_string(call.args, call.name, "with");
    if (!with) return call.reply->reject(with.error());
    if (with.value()) {
        return call.reply->reject(invalid_args_prefix(call.name, "with") +
                                  "only the system's default handler opens addresses");
    }
    const context::UrlScope no_scope;
    auto address = context::check_open_url(context.scope != nullptr ? *context.scope : no_scope, url.value());
    if (!address) return call.reply->reject(address.error());
    // Only the checked, parsed address is handed on.
    answer_void(call.reply, platform::open_with_default_handler(address.value()));
}

} // namespace

Plugin opener_plugin() { return Plugin{"opener", {{"plugin:opener|open_url", open_url}}}; }

} // namespace quillmar::shell
