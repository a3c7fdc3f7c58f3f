#pragma once

#include <chrono>
#include <memory>
#include <string>

#include <cups/cups.h>

#include "common/result.h"

namespace quillmar::platform::cups {

// How long one spooler connection may wait to connect and for each answer,
// so a hung spooler fails a print instead of holding the print lock.
struct CupsOptions {
    std::chrono::milliseconds timeout{15000};
};

struct HttpClose {
    void operator()(http_t* http) const { httpClose(http); }
};
using Connection = std::unique_ptr<http_t, HttpClose>;

// A connection to the spooler that CUPS_SERVER or the client configuration
// names, with the time-out applied to connecting, reading and writing.
Result<Connection> connect_to_spooler(const CupsOptions& options);

// The last CUPS failure of this thread: "message (status)".
std::string last_cups_error_text();

} // namespace quillmar::platform::cups
