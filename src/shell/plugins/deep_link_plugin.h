#pragma once

#include "shell/plugin_registry.h"

namespace quillmar::shell {

// At start, a link of the configured schemes among the program's arguments
// becomes the current link and raises its event; get_current answers it
// (or null). The program registers no scheme with the system.
Plugin deep_link_plugin();

} // namespace quillmar::shell
