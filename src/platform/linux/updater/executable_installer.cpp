/*
 * Unpacks an update package held in memory and puts the executable from it in the target's place.
 * The archive is read and checked to its end before anything is written to disk. After that each
 * step works on a temporary file, whose owner object removes it on every early return until the
 * rename has succeeded and commit is called.
 */
#include "platform/linux/updater/executable_installer.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <optional>

#include "platform/os_error.h"

namespace quillmar::platform {

namespace {

Error package_error(const std::string& why) { return make_error("Invalid update package: " + why); }

// Closes the descriptor and removes the temporary unless it was committed.
class TemporaryFile {
public:
    TemporaryFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!committed_) ::unlink(path_.c_str());
    }
    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    // Closing by hand lets the caller see the result, since a late write error can surface here.
    // The descriptor is forgotten whatever the result, so the destructor does not close the same
    // number twice.
    int close() {
        int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }
    void commit() { committed_ = true; }

private:
    int fd_;
    std::string path_;
    bool committed_ = false;
};

// A write may take fewer bytes than offered: if 4 of 10 are taken, the next round offers the other
// 6. An interrupted call is repeated. On false, errno still holds the reason, which install puts
// in its message.
bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The rename is durable only once the folder's entry is on the device.
void flush_folder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // By now the new executable is already in place, so a folder that cannot be opened is no
    // reason to report a failed install.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The one file of a package is named like the executable, never by a path.
bool is_plain_file_name(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

} // namespace

Result<std::string> read_package_executable(std::string_view package) {
    std::unique_ptr<archive, decltype(&archive_read_free)> reader(archive_read_new(), &archive_read_free);
    archive_read_support_filter_gzip(reader.get());
    archive_read_support_format_tar(reader.get());
    if (archive_read_open_memory(reader.get(), package.data(), package.size()) != ARCHIVE_OK) {
        return package_error(archive_error_string(reader.get()));
    }

    std::optional<std::string> executable;
    archive_entry* entry = nullptr;
    int rc = ARCHIVE_OK;
    // The loop goes on after the executable is found, so that a second entry or damage further on
    // still refuses the package. Any result other than ARCHIVE_OK ends it, and only ARCHIVE_EOF
    // passes the check below.
    while ((rc = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
        auto type = archive_entry_filetype(entry);
        if (type == AE_IFDIR) return package_error("it holds a folder");
        const char* name = archive_entry_pathname(entry);
        // The entry's name only has to pass this check; the installed file takes its name from the
        // target.
        if (name == nullptr || !is_plain_file_name(name)) {
            return package_error("the entry " + std::string(name != nullptr ? name : "") + " is not a plain file name");
        }
        if (type != AE_IFREG) return package_error("it holds something other than files");
        if (executable) return package_error("it holds more than one file");
        std::string content;
        char buffer[65536];
        la_ssize_t read = 0;
        while ((read = archive_read_data(reader.get(), buffer, sizeof buffer)) > 0) {
            content.append(buffer, static_cast<std::size_t>(read));
        }
        // Zero marks the end of the entry's data, a negative count an error, so a truncated file
        // is not taken for a whole one.
        if (read < 0) return package_error(archive_error_string(reader.get()));
        executable = std::move(content);
    }
    if (rc != ARCHIVE_EOF) return package_error(archive_error_string(reader.get()));
    if (!executable) return package_error("it holds no executable");
    return std::move(*executable);
}

Result<void> ExecutableInstaller::install(std::string_view package) {
    auto executable = TRY(read_package_executable(package));

    const auto folder = target_.parent_path();
    auto failed = [&](const std::string& step) {
        // Read before the message is built, because the calls that build it may change errno.
        const int code = errno;
        return make_error("Cannot install the update into " + folder.string() + ": " + step + ": " +
                          os_error_text(code));
    };

    // For a target named app the pattern is .app.update-XXXXXX in the same folder. Staying in that
    // folder keeps the rename within one file system, where it can replace the target in one step.
    // mkostemp writes the real name over the X's, so pattern is the file's path afterwards.
    std::string pattern = (folder / ("." + target_.filename().string() + ".update-XXXXXX")).string();
    int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return failed("create the new executable");
    TemporaryFile temporary(fd, pattern);

    if (!write_all(temporary.fd(), executable)) return failed("write the new executable");
    if (::fsync(temporary.fd()) != 0) return failed("flush the new executable");
    // mkostemp creates the file for its owner alone, without the right to run it. fchmod sets the
    // mode exactly, whatever the umask.
    if (::fchmod(temporary.fd(), 0755) != 0) return failed("make the new executable runnable");
    if (temporary.close() != 0) return failed("close the new executable");
    if (::rename(temporary.path().c_str(), target_.c_str()) != 0) return failed("replace " + target_.string());
    // The temporary name no longer exists after the rename, so the destructor has nothing left to
    // remove.
    temporary.commit();
    flush_folder(folder);
    return {};
}

} // namespace quillmar::platform
