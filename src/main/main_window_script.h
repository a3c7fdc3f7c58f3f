#pragma once

#include <string_view>

namespace quillmar {

// Evaluated once in window main's document at set-up: it swallows the
// developer-tool shortcuts (F12, Ctrl+Shift+I/J/C, Ctrl+U) and replaces the
// engine's context menu with one that offers only "Copy" and "Select All".
// A reload drops it.
extern const std::string_view MAIN_WINDOW_SCRIPT;

} // namespace quillmar
