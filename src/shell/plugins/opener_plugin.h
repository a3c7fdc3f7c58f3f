#pragma once

#include "shell/plugin_registry.h"

namespace quillmar::shell {

// open_url {url}: opens the address in the system's browser when the
// grant's scope allows it, else "Not allowed to open url <url>".
Plugin opener_plugin();

} // namespace quillmar::shell
