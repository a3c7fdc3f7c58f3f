/*
 * Fills one registry in a fixed order and hands it back by value. The update platform is passed on
 * by reference to the updater alone.
 */
#include "shell/plugins/program_plugins.h"

#include "shell/plugins/app_plugin.h"
#include "shell/plugins/deep_link_plugin.h"
#include "shell/plugins/event_plugin.h"
#include "shell/plugins/opener_plugin.h"
#include "shell/plugins/process_plugin.h"
#include "shell/plugins/resources_plugin.h"
#include "shell/plugins/updater_plugin.h"
#include "shell/plugins/window_plugin.h"

namespace quillmar::shell {

PluginRegistry program_plugins(platform::UpdatePlatform& update_platform) {
    PluginRegistry plugins;
    // The elements of a braced list are const, so each plugin is copied into the loop variable and
    // that copy is moved on.
    for (Plugin plugin : {app_plugin(), event_plugin(), window_plugin(), webview_plugin(), resources_plugin()}) {
        plugins.add(std::move(plugin));
    }
    for (const char* name : {"fs", "shell", "dialog"}) plugins.add(Plugin{name, {}});
    plugins.add(deep_link_plugin());
    plugins.add(process_plugin());
    plugins.add(opener_plugin());
    plugins.add(updater_plugin(update_platform));
    return plugins;
}

} // namespace quillmar::shell
