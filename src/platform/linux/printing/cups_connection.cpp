#include "platform/linux/printing/cups_connection.h"

#include <sys/socket.h>
#include <sys/time.h>

#include <cerrno>

#include "platform/os_error.h"

namespace quillmar::platform::cups {
namespace {

// Asked when an answer is overdue: give up rather than keep waiting.
int give_up(http_t*, void*) { return 0; }

} // namespace

Result<Connection> connect_to_spooler(const CupsOptions& options) {
    const std::string server = cupsServer();
    const int port = ippPort();
    errno = 0;
    http_t* http = httpConnect2(server.c_str(), port, nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                static_cast<int>(options.timeout.count()), nullptr);
    if (http == nullptr) {
        const int error = errno != 0 ? errno : ETIMEDOUT;
        return make_error("Cannot reach the print spooler at " + server + ": " + os_error_text(error));
    }
    Connection connection(http);

    // libcups applies its own time-out only to non-blocking connections, so
    // the socket itself gets one too.
    const auto seconds = std::chrono::duration<double>(options.timeout).count();
    httpSetTimeout(http, seconds, give_up, nullptr);
    timeval limit{};
    limit.tv_sec = static_cast<time_t>(options.timeout.count() / 1000);
    limit.tv_usec = static_cast<suseconds_t>((options.timeout.count() % 1000) * 1000);
    setsockopt(httpGetFd(http), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(httpGetFd(http), SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    return connection;
}

std::string last_cups_error_text() {
    const char* message = cupsLastErrorString();
    return std::string(message != nullptr ? message : "Unknown error") + " (" + ippErrorString(cupsLastError()) + ")";
}

} // namespace quillmar::platform::cups
