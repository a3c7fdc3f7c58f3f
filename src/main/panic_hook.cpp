/*
 * Formats a panic as one log line and chains the hooks: the line is written first, so it is out
 * even if the previous hook does not return, and an empty previous hook is skipped.
 */
#include "main/panic_hook.h"

namespace quillmar {

std::string panic_log_line(const PanicInfo& info) {
    return "Panic at " + std::string(info.file) + ":" + std::to_string(info.line) + ": " + panic_message(info.payload);
}

PanicHook make_panic_hook(std::function<void(std::string_view)> write_line, PanicHook previous) {
    return [write_line = std::move(write_line), previous = std::move(previous)](const PanicInfo& info) {
        write_line(panic_log_line(info));
        if (previous) previous(info);
    };
}

} // namespace quillmar
