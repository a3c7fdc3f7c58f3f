/*
 * Wraps POSIX file calls so that they return a Result with the system's error text, and ties each
 * descriptor to an Fd that closes it. A durable replacement takes three steps in order:
 * write_flush_close on a new file, replace over the old one, then sync_folder on the folder that
 * holds it.
 */
#include "main/services/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/os_error.h"

namespace quillmar::durable_file {
namespace fs = std::filesystem;
using platform::last_os_error_text;

Fd& Fd::operator=(Fd&& other) noexcept {
    // Without this check a self-move would close the descriptor and then keep its number.
    if (this != &other) {
        if (valid()) ::close(fd_);
        fd_ = other.release();
    }
    return *this;
}

Fd::~Fd() {
    if (valid()) ::close(fd_);
}

int Fd::release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
}

Result<void> Fd::close() {
    // Linux frees the descriptor even when close fails, so it is never retried.
    if (::close(release()) != 0 && errno != EINTR) return make_error(last_os_error_text());
    return {};
}

// ENOTDIR means a parent in the path is no folder, and a name that is too long cannot exist.
bool is_not_found(int error) { return error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG; }

Fd open_for_reading(const fs::path& path) { return Fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)); }

Result<std::string> read_all(const Fd& fd) {
    std::string content;
    char buffer[65536];
    while (true) {
        ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
        if (count == 0) return content;
        if (count < 0) {
            if (errno == EINTR) continue;
            return make_error(last_os_error_text());
        }
        content.append(buffer, static_cast<size_t>(count));
    }
}

Result<void> write_flush_close(Fd fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t count = ::write(fd.get(), bytes.data(), bytes.size());
        if (count < 0) {
            if (errno == EINTR) continue;
            // The error text is taken before fd's destructor runs, whose close could change errno.
            return make_error(last_os_error_text());
        }
        // A short write is continued: 4 of 10 bytes written leaves 6 for the next round.
        bytes.remove_prefix(static_cast<size_t>(count));
    }
    // close alone does not wait for the device, so the flush comes before it.
    if (::fsync(fd.get()) != 0) return make_error(last_os_error_text());
    return fd.close();
}

Result<void> remove_if_present(const fs::path& path) {
    if (::unlink(path.c_str()) != 0 && !is_not_found(errno)) return make_error(last_os_error_text());
    return {};
}

Result<void> replace(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return make_error(last_os_error_text());
    return {};
}

Result<void> sync_folder(const fs::path& dir) {
    Fd folder(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid() || ::fsync(folder.get()) != 0) return make_error(last_os_error_text());
    return folder.close();
}

Result<void> create_folders(const fs::path& dir) {
    std::error_code error;
    fs::create_directories(dir, error);
    if (error) return make_error(platform::os_error_text(error));
    return {};
}

} // namespace quillmar::durable_file
