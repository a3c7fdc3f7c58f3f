/*
 * Finds out why a spooler address cannot be reached by connecting to it once more and turning the
 * resulting error number into text. A server string that begins with a slash is tried as a Unix
 * socket; other strings are split into host and port, resolved, and tried address by address. Both
 * routes end in the same non-blocking connect, which closes its socket before it returns, so
 * nothing outlives a call.
 */
#include "platform/linux/printing/connect_failure.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "platform/os_error.h"

namespace quillmar::platform::cups {
namespace {

// How long the second attempt waits for an address that takes the time-out.
constexpr int kRetryMs = 1000;

// The error of one connect, or ETIMEDOUT when it does not end in time or
// now succeeds (the first attempt then ran out of time).
int connect_error(int family, const sockaddr* address, socklen_t length) {
    const int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return errno;
    // The error is kept in a local before close() runs, since close() may overwrite errno.
    int error = ::connect(fd, address, length) == 0 ? ETIMEDOUT : errno;
    if (error == EINPROGRESS) {
        pollfd waiting{fd, POLLOUT, 0};
        error = ETIMEDOUT;
        if (::poll(&waiting, 1, kRetryMs) == 1) {
            int pending = 0;
            socklen_t size = sizeof pending;
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &pending, &size);
            // Zero means the connection was made, so the ETIMEDOUT set before the poll stands.
            if (pending != 0) error = pending;
        }
    }
    ::close(fd);
    return error;
}

std::string socket_path_failure(const std::string& path) {
    sockaddr_un address{};
    // A path must leave room for the terminating zero, which the zeroed address already supplies.
    if (path.size() >= sizeof address.sun_path) return os_error_text(ENAMETOOLONG);
    address.sun_family = AF_LOCAL;
    path.copy(address.sun_path, path.size());
    return os_error_text(connect_error(AF_LOCAL, reinterpret_cast<sockaddr*>(&address), sizeof address));
}

std::string host_failure(const std::string& server, int default_port) {
    std::string host = server;
    std::string port = std::to_string(default_port);
    const auto colon = server.rfind(':');
    if (!server.empty() && server.front() == '[') {
        // "[::1]:8631" has its bracket at 4, giving host "::1" and port "8631".
        const auto close = server.find(']');
        host = server.substr(1, close == std::string::npos ? std::string::npos : close - 1);
        if (close != std::string::npos && close + 1 < server.size() && server[close + 1] == ':') {
            port = server.substr(close + 2);
        }
    } else if (colon != std::string::npos && server.find(':') == colon) {
        // Only a single colon separates a port; a bare "::1" stays whole and takes the default
        // port.
        host = server.substr(0, colon);
        port = server.substr(colon + 1);
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int looked_up = ::getaddrinfo(host.c_str(), port.c_str(), &hints, &found);
    if (looked_up != 0) return std::string(gai_strerror(looked_up)) + " (getaddrinfo " + std::to_string(looked_up) + ")";
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, &freeaddrinfo);
    int error = ETIMEDOUT;
    for (const addrinfo* at = found; at != nullptr; at = at->ai_next) {
        // Each address replaces the error, so the last one tried is reported.
        error = connect_error(at->ai_family, at->ai_addr, at->ai_addrlen);
    }
    return os_error_text(error);
}

} // namespace

std::string connect_failure_text(const std::string& server, int default_port) {
    if (!server.empty() && server.front() == '/') return socket_path_failure(server);
    return host_failure(server, default_port);
}

} // namespace quillmar::platform::cups
