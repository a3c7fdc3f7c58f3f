#pragma once

#include "shell/plugin_registry.h"

namespace quillmar::shell {

// close {rid}: drops a resource the host keeps for the page.
Plugin resources_plugin();

} // namespace quillmar::shell
