#pragma once

#include <string>
#include <system_error>

namespace quillmar::platform {

// The system's message for an error code, then " (os error N)".
std::string os_error_text(int code);
std::string os_error_text(const std::error_code& error);

// os_error_text of the current errno.
std::string last_os_error_text();

} // namespace quillmar::platform
