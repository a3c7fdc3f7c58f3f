#include "platform/linux/printing/cups_connection.h"

#include <sys/socket.h>

#include <cerrno>

#include "platform/linux/printing/connect_failure.h"
#include "platform/os_error.h"

namespace quillmar::platform::cups {
namespace {

// After a cut libcups reconnects and waits again, so the fresh socket is cut
// as well until the call returns.
constexpr std::chrono::milliseconds kRecutInterval{100};

} // namespace

Result<std::unique_ptr<Connection>> Connection::open(const CupsOptions& options) {
    const std::string server = cupsServer();
    http_t* http = httpConnect2(server.c_str(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                static_cast<int>(options.timeout.count()), nullptr);
    if (http == nullptr) {
        return make_error("Cannot reach the print spooler at " + server + ": " +
                          connect_failure_text(server, ippPort()));
    }
    return std::unique_ptr<Connection>(new Connection(http, options.timeout));
}

Connection::Connection(http_t* http, std::chrono::milliseconds timeout)
    : http_(http), timeout_(timeout), deadline_(std::chrono::steady_clock::now() + timeout), watchdog_([this] { watch(); }) {}

Connection::~Connection() {
    {
        std::lock_guard hold(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    watchdog_.join();
    httpClose(http_);
}

Connection::CallTimer Connection::arm() {
    {
        std::lock_guard hold(mutex_);
        if (!timed_out_) {
            armed_ = true;
            deadline_ = std::chrono::steady_clock::now() + timeout_;
        }
    }
    changed_.notify_all();
    return CallTimer(*this);
}

void Connection::disarm() {
    {
        std::lock_guard hold(mutex_);
        armed_ = false;
    }
    changed_.notify_all();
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

void Connection::watch() {
    std::unique_lock hold(mutex_);
    while (!closing_) {
        if (timed_out_) {
            shutdown(httpGetFd(http_), SHUT_RDWR);
            changed_.wait_for(hold, kRecutInterval);
        } else if (!armed_) {
            changed_.wait(hold);
        } else if (changed_.wait_until(hold, deadline_) == std::cv_status::timeout && armed_ &&
                   std::chrono::steady_clock::now() >= deadline_) {
            timed_out_ = true;
        }
    }
}

Result<IppMessage> send_request(Connection& connection, ipp_t* request, const char* resource) {
    auto timer = connection.arm();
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
