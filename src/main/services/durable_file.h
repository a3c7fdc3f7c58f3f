#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/result.h"

// The few POSIX file steps that the storage and offline-sale files share:
// whole-file reads, writes flushed to the device and renames made durable.
// Failures carry the operating system's error text.
namespace quillmar::durable_file {

// An open file descriptor, closed when dropped.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    Fd(Fd&& other) noexcept : fd_(other.release()) {}
    Fd& operator=(Fd&& other) noexcept;
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd();

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release();
    // Closes now, so that a late write error is not lost.
    Result<void> close();

private:
    int fd_ = -1;
};

// errno values that mean there is nothing at the path.
bool is_not_found(int error);

// Opens a file for reading; on failure the Fd is invalid and errno tells why.
// Never blocks: a FIFO planted in the folder reads as empty.
Fd open_for_reading(const std::filesystem::path& path);

// The whole remaining content of an open file.
Result<std::string> read_all(const Fd& fd);

// Writes every byte, flushes them to the device and closes the file.
Result<void> write_flush_close(Fd fd, std::string_view bytes);

// Deletes a file; one that is not there is no error.
Result<void> remove_if_present(const std::filesystem::path& path);

// rename(2), replacing the destination.
Result<void> replace(const std::filesystem::path& from, const std::filesystem::path& to);

// Flushes a folder's entries, so that a rename into it survives power loss.
Result<void> sync_folder(const std::filesystem::path& dir);

// Creates a folder with its missing parents; an existing folder is fine.
Result<void> create_folders(const std::filesystem::path& dir);

} // namespace quillmar::durable_file
