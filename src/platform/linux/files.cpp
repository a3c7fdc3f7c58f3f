/*
 * Carries out the shared file steps with Linux system calls and turns a failed call's errno into
 * an Error. Opening functions hand back a File that owns its descriptor and closes it when
 * dropped. A durable replacement depends on order: write the new file, flush and close it, rename
 * it over the target, then sync the folder that holds it.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/linux/user_umask.h"
#include "platform/os_error.h"

namespace quillmar::platform {
namespace fs = std::filesystem;

namespace {

constexpr mode_t kPrivateFile = 0600;
constexpr mode_t kPrivateFolder = 0700;

int fd_of(const File& file) { return static_cast<int>(file.handle()); }

// Reads errno, so it must run straight after the failing call, before anything else can overwrite
// it.
Error last_error() { return make_error(last_os_error_text()); }

// ENOTDIR means a parent in the path is not a folder, and an overlong name cannot exist, so both
// count as absent.
bool is_not_found(int error) { return error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG; }

Result<File> opened(int fd) {
    if (fd < 0) return last_error();
    return File(fd);
}

} // namespace

File& File::operator=(File&& other) noexcept {
    // Without this test a self-move would close the descriptor and then keep its dead number.
    if (this != &other) {
        if (handle_ >= 0) ::close(fd_of(*this));
        handle_ = other.release();
    }
    return *this;
}

File::~File() {
    if (handle_ >= 0) ::close(fd_of(*this));
}

// Leaves -1 behind, so the old owner's destructor closes nothing. Linux reuses descriptor numbers,
// and a second close could hit an unrelated file.
std::intptr_t File::release() {
    std::intptr_t handle = handle_;
    handle_ = -1;
    return handle;
}

Result<std::string> File::read_all() {
    std::string content;
    char buffer[65536];
    while (true) {
        ssize_t count = ::read(fd_of(*this), buffer, sizeof buffer);
        if (count == 0) return content;
        if (count < 0) {
            // A signal arrived before any byte was read, so repeating the call loses nothing.
            if (errno == EINTR) continue;
            return last_error();
        }
        content.append(buffer, static_cast<size_t>(count));
    }
}

Result<void> File::write_all(std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t count = ::write(fd_of(*this), bytes.data(), bytes.size());
        if (count < 0) {
            if (errno == EINTR) continue;
            return last_error();
        }
        // Zero progress on a non-empty text would repeat forever, so it is reported as an I/O
        // error.
        if (count == 0) return make_error(os_error_text(EIO));
        // After a short write only the rest is sent: if 4 of 10 bytes were taken, the next call
        // gets the last 6.
        bytes.remove_prefix(static_cast<size_t>(count));
    }
    return {};
}

Result<void> File::flush_to_device() {
    if (::fsync(fd_of(*this)) != 0) return last_error();
    return {};
}

Result<void> File::close() {
    // Linux frees the descriptor even when close fails, so it is never retried.
    if (::close(static_cast<int>(release())) != 0 && errno != EINTR) return last_error();
    return {};
}

Result<File> open_for_reading(const fs::path& path) {
    return opened(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
}

Result<std::optional<File>> open_if_present(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (is_not_found(errno)) return std::optional<File>();
        return last_error();
    }
    return std::optional<File>(File(fd));
}

Result<File> create_private(const fs::path& path) {
    return opened(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kPrivateFile));
}

Result<File> open_for_append(const fs::path& path) {
    return opened(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, kPrivateFile));
}

Result<std::pair<File, fs::path>> create_temporary(const fs::path& dir, std::string_view prefix,
                                                   std::string_view suffix) {
    std::string name = (dir / prefix).string();
    // mkostemps overwrites the six X's in place, so name holds the real path afterwards. The
    // suffix length tells it where they end: "set-XXXXXX.tmp" passes 4.
    name += "XXXXXX";
    name += suffix;
    // mkostemps creates the file 0600.
    int fd = ::mkostemps(name.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
    if (fd < 0) return last_error();
    return std::pair<File, fs::path>(File(fd), fs::path(name));
}

Result<void> remove_if_present(const fs::path& path) {
    if (::unlink(path.c_str()) != 0 && !is_not_found(errno)) return last_error();
    return {};
}

Result<void> replace_file(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return last_error();
    return {};
}

Result<void> sync_folder(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return last_error();
    // Owns fd from here, so the error return below closes it too.
    File folder(fd);
    if (::fsync(fd) != 0) return last_error();
    return folder.close();
}

Result<void> create_private_folders(const fs::path& dir) {
    // The missing folders, innermost first.
    std::vector<fs::path> missing;
    // Walks up until a folder exists. For /a/b/c with only /a present, missing becomes /a/b/c,
    // /a/b.
    for (fs::path path = dir.lexically_normal(); !path.empty(); path = path.parent_path()) {
        struct stat status{};
        if (::stat(path.c_str(), &status) == 0) {
            if (!S_ISDIR(status.st_mode)) return make_error(os_error_text(ENOTDIR));
            break;
        }
        if (errno != ENOENT) return last_error();
        missing.push_back(path);
        // The root is its own parent, so the walk would not end without this.
        if (path == path.parent_path()) break;
    }
    // Outermost first, because mkdir needs the parent to exist.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // Another process may make the same folder at the same time.
        if (::mkdir(it->c_str(), kPrivateFolder) != 0 && errno != EEXIST) return last_error();
    }
    return {};
}

Result<std::optional<FileStatus>> file_status(const fs::path& path) {
    struct stat status{};
    if (::stat(path.c_str(), &status) != 0) {
        // A dangling link also ends here, since stat follows links. Unlike is_not_found, other
        // errors count as failures.
        if (errno == ENOENT) return std::optional<FileStatus>();
        return last_error();
    }
    return std::optional<FileStatus>(FileStatus{S_ISREG(status.st_mode), static_cast<std::uint64_t>(status.st_size),
                                                status.st_mtim.tv_sec, status.st_mtim.tv_nsec});
}

void keep_new_files_private() { linux_platform::restrict_umask(); }

} // namespace quillmar::platform
