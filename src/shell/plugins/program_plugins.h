#pragma once

#include "platform/updates.h"
#include "shell/plugin_registry.h"

namespace quillmar::shell {

// The framework's own commands and the program's plugins, in the order they
// are registered: fs, shell, dialog, deep-link, process, opener, updater.
// The file-system, shell and dialog plugins carry no command the page may
// call.
PluginRegistry program_plugins(platform::UpdatePlatform& update_platform);

} // namespace quillmar::shell
