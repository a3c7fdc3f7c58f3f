#pragma once

#include <string>
#include <vector>

#include "common/result.h"

namespace quillmar::platform {

// Starts a program found on PATH with the given arguments and does not wait
// for it; the child is reaped in the background. Fails with the system's
// error text when it cannot be started.
Result<void> start_detached(const std::string& program, const std::vector<std::string>& arguments);

// Hands an address or a folder to the desktop's default handler (the
// browser, the file manager).
Result<void> open_with_default_handler(const std::string& target);

// The running program as it was started: its executable's path and the
// arguments after the program's own name.
struct ProgramImage {
    std::string executable;
    std::vector<std::string> arguments;
};

// Read at start, before an update can replace the executable.
Result<ProgramImage> current_program();

} // namespace quillmar::platform
