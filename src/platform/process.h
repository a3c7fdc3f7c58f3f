#pragma once

#include <string>
#include <vector>

#include "common/result.h"

namespace quillmar::platform {

// Starts a program found on PATH with the given arguments and does not wait
// for it; the child is reaped in the background. Fails with the system's
// error text when it cannot be started.
Result<void> start_detached(const std::string& program, const std::vector<std::string>& arguments);

} // namespace quillmar::platform
