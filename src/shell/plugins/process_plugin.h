#pragma once

#include "shell/plugin_registry.h"

namespace quillmar::shell {

// exit {code}: ends the program with the code (0 when not given); restart:
// starts the program again and ends this process with 0.
Plugin process_plugin();

} // namespace quillmar::shell
