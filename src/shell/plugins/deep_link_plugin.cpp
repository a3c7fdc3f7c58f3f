/*
 * Ties a deep-link state to the plugin's start function and its one command. Both hold the same
 * shared object, so what start records is what the command later answers.
 */
#include "shell/plugins/deep_link_plugin.h"

#include <memory>

#include "context/deep_link.h"
#include "shell/app.h"
#include "shell/plugins/plugin_reply.h"

namespace quillmar::shell {
namespace {

struct DeepLinks {
    AppHandle* app = nullptr;
    // Captures this, so the object must stay at one address; it is held by shared_ptr and not
    // copied.
    context::DeepLinkState state{[this](std::string_view event, const std::string& url) {
        if (app != nullptr) app->events().emit(event, url);
    }};
};

} // namespace

Plugin deep_link_plugin() {
    auto links = std::make_shared<DeepLinks>();
    auto get_current = [links](CommandCall call, const PluginContext&) {
        auto current = links->state.current();
        resolve_json(call.reply, current ? nlohmann::json(*current) : nlohmann::json(nullptr));
    };
    auto start = [links](AppHandle& app) {
        // Set before the arguments are taken, since the callback drops events while app is null.
        links->app = &app;
        std::vector<std::string> argv{app.program().executable};
        argv.insert(argv.end(), app.program().arguments.begin(), app.program().arguments.end());
        links->state.take_start_arguments(argv, app.context().config.deep_link_schemes);
    };
    return Plugin{"deep-link", {{"plugin:deep-link|get_current", get_current}}, start};
}

} // namespace quillmar::shell
