#pragma once

#include <string>

namespace quillmar::platform::cups {

// Why the spooler at `server` (a socket path, or a host with an optional
// port, else `default_port`) cannot be reached, asked of the system afresh:
// libcups closes the socket of a failed connection before it returns, so
// errno then tells only of the close. The system's text, "(os error N)"
// included.
std::string connect_failure_text(const std::string& server, int default_port);

} // namespace quillmar::platform::cups
