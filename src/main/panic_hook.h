#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/panic.h"

namespace quillmar {

// "Panic at FILE:LINE: MESSAGE"; a payload that is no text is "unknown panic".
std::string panic_log_line(const PanicInfo& info);

// The program's hook: writes the line through write_line (which swallows
// its own failures), then hands the panic to the hook installed before.
PanicHook make_panic_hook(std::function<void(std::string_view)> write_line, PanicHook previous);

} // namespace quillmar
