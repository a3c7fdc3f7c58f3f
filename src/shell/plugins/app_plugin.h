#pragma once

#include "shell/plugin_registry.h"

namespace quillmar::shell {

// version, name and identifier of the application.
Plugin app_plugin();

} // namespace quillmar::shell
