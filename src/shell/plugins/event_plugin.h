#pragma once

#include "shell/plugin_registry.h"

namespace quillmar::shell {

// listen {event, handler: callback number} -> listener id;
// unlisten {event, eventId}; emit {event, payload}; emit_to {target: window
// label, event, payload}. Listeners belong to the calling window.
Plugin event_plugin();

} // namespace quillmar::shell
