/*
 * Collects plugins into three stores: names, start functions and a command map. A plugin or
 * command name that is already taken panics, so a lookup has one possible answer.
 */
#include "shell/plugin_registry.h"

#include "common/panic.h"

namespace quillmar::shell {

void PluginRegistry::add(Plugin plugin) {
    for (const auto& name : names_) {
        if (name == plugin.name) panic("plugin " + plugin.name + " is registered twice");
    }
    names_.push_back(plugin.name);
    if (plugin.on_start) starts_.push_back(std::move(plugin.on_start));
    for (auto& [command, handler] : plugin.commands) {
        if (!commands_.emplace(command, std::move(handler)).second) panic("command " + command + " is registered twice");
    }
}

void PluginRegistry::start(AppHandle& app) const {
    for (const auto& start : starts_) start(app);
}

const PluginCommand* PluginRegistry::find(std::string_view command) const {
    auto found = commands_.find(command);
    // The pointer leads into the map's own entry, which stays in place when further commands are
    // added.
    return found == commands_.end() ? nullptr : &found->second;
}

} // namespace quillmar::shell
