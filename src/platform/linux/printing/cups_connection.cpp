/*
 * Opens an HTTP connection to the spooler and puts a deadline on the calls made over it. The
 * caller arms a timer before a call; while libcups waits, it runs the callback, which compares the
 * clock with the deadline and sets a flag once it has passed. That flag also decides which error
 * text a failed call gets. The mutex guards the deadline and both flags.
 */
#include "platform/linux/printing/cups_connection.h"

#include <cerrno>

#include "platform/linux/printing/connect_failure.h"
#include "platform/os_error.h"

namespace quillmar::platform::cups {
namespace {

// How often libcups asks whether a waiting call goes on: the most a call
// overruns its deadline.
constexpr double kCheckIntervalSeconds = 0.1;

} // namespace

Result<std::unique_ptr<Connection>> Connection::open(const CupsOptions& options) {
    const std::string server = cupsServer();
    // The connect has its own time limit here, because the callback is installed only once a
    // connection exists.
    http_t* http = httpConnect2(server.c_str(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                static_cast<int>(options.timeout.count()), nullptr);
    if (http == nullptr) {
        return make_error("Cannot reach the print spooler at " + server + ": " +
                          connect_failure_text(server, ippPort()));
    }
    return std::unique_ptr<Connection>(new Connection(http, options.timeout));
}

Connection::Connection(http_t* http, std::chrono::milliseconds timeout)
    : http_(http), timeout_(timeout), deadline_(std::chrono::steady_clock::now() + timeout) {
    // libcups keeps this pointer, so the object must stay at its address; it cannot be copied and
    // is handed out by unique_ptr.
    httpSetTimeout(http_, kCheckIntervalSeconds, &Connection::keep_waiting, this);
}

Connection::~Connection() { httpClose(http_); }

Connection::CallTimer Connection::arm() {
    std::lock_guard hold(mutex_);
    // A time-out is final: arming again neither clears the flag nor moves the deadline.
    if (!timed_out_) {
        armed_ = true;
        deadline_ = std::chrono::steady_clock::now() + timeout_;
    }
    return CallTimer(*this);
}

void Connection::disarm() {
    std::lock_guard hold(mutex_);
    armed_ = false;
}

bool Connection::timed_out() const {
    std::lock_guard hold(mutex_);
    return timed_out_;
}

std::string Connection::error_text() const {
    if (timed_out()) {
        return "The print spooler did not answer within " + std::to_string(timeout_.count()) +
               " ms: " + os_error_text(ETIMEDOUT);
    }
    return last_cups_error_text();
}

int Connection::keep_waiting(http_t*, void* data) {
    auto& connection = *static_cast<Connection*>(data);
    std::lock_guard hold(connection.mutex_);
    // Once timed out, a reconnect and retry inside the same call fails too.
    if (connection.armed_ && std::chrono::steady_clock::now() >= connection.deadline_) connection.timed_out_ = true;
    return connection.timed_out_ ? 0 : 1;
}

Result<IppMessage> send_request(Connection& connection, ipp_t* request, const char* resource) {
    auto timer = connection.arm();
    // cupsDoRequest frees the request, so the caller must not use or delete it afterwards.
    IppMessage response(cupsDoRequest(connection.http(), request, resource));
    if (response == nullptr || connection.timed_out() || cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
        return make_error(connection.error_text());
    }
    return response;
}

std::string last_cups_error_text() {
    const char* message = cupsLastErrorString();
    return std::string(message != nullptr ? message : "Unknown error") + " (" + ippErrorString(cupsLastError()) + ")";
}

} // namespace quillmar::platform::cups
