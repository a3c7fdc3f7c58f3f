#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <string>

#include <cups/cups.h>

#include "common/result.h"

namespace quillmar::platform::cups {

// How long one spooler call may take, so a hung spooler fails a print
// instead of holding the print lock.
struct CupsOptions {
    std::chrono::milliseconds timeout{15000};
};

// A connection to the spooler that CUPS_SERVER or the client configuration
// names. libcups asks the connection's time-out callback, every check
// interval while it waits, whether to go on: past the call's deadline the
// answer is no, and the call fails.
class Connection {
public:
    static Result<std::unique_ptr<Connection>> open(const CupsOptions& options);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    http_t* http() const { return http_; }
    // The time-out runs only while a call is under way: it starts at arm()
    // and stops when the returned timer ends, so work between calls (drawing
    // a page) never counts against the spooler.
    class CallTimer {
    public:
        explicit CallTimer(Connection& connection) : connection_(connection) {}
        ~CallTimer() { connection_.disarm(); }
        CallTimer(const CallTimer&) = delete;
        CallTimer& operator=(const CallTimer&) = delete;

    private:
        Connection& connection_;
    };

    // Gives the next spooler call the full time-out.
    [[nodiscard]] CallTimer arm();
    // The text for the call that just failed: the time-out, else CUPS's own.
    std::string error_text() const;
    bool timed_out() const;

private:
    Connection(http_t* http, std::chrono::milliseconds timeout);
    void disarm();
    // libcups's time-out callback: 1 to go on waiting, 0 to fail the call.
    static int keep_waiting(http_t* http, void* connection);

    http_t* http_;
    const std::chrono::milliseconds timeout_;
    mutable std::mutex mutex_;
    std::chrono::steady_clock::time_point deadline_;
    bool armed_ = false;
    bool timed_out_ = false;
};

struct IppDelete {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using IppMessage = std::unique_ptr<ipp_t, IppDelete>;

// Sends one IPP request over the connection under its time-out; a failed
// request or status gives the connection's error text.
Result<IppMessage> send_request(Connection& connection, ipp_t* request, const char* resource = "/");

// The last CUPS failure of this thread: "message (status)".
std::string last_cups_error_text();

} // namespace quillmar::platform::cups
