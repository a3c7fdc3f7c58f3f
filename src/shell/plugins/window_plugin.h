#pragma once

#include <string_view>

#include "shell/plugin_registry.h"

namespace quillmar::shell {

// Raised to the page of a window whose close button was pressed while the
// page listens for it; the window then stays open until the page destroys it.
inline constexpr std::string_view kCloseRequestedEvent = "window://close-requested";

// destroy {label}: the named window, else the calling one.
Plugin window_plugin();

// set_webview_zoom {label, value}: the zoom factor of the named web view,
// else the calling one's.
Plugin webview_plugin();

} // namespace quillmar::shell
