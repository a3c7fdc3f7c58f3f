#pragma once

#include "common/result.h"
#include "shell/app.h"

namespace quillmar {

inline constexpr const char* kMainWindowMissing = "The main application window was not created.";

// The set-up hook, once window main exists: logs it and evaluates the
// main-window script in its current document.
Result<void> setup_main_window(shell::AppHandle& app);

} // namespace quillmar
