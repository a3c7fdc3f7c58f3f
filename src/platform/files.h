#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/result.h"

// The file steps the host's services share: whole-file reads, writes flushed
// to the device, renames made durable, and files and folders that only the
// user can read. Failures carry the operating system's error text.
namespace quillmar::platform {

// An open file, closed when dropped.
class File {
public:
    File() = default;
    // Takes over a handle of this system's backend.
    explicit File(std::intptr_t handle) : handle_(handle) {}
    File(File&& other) noexcept : handle_(other.release()) {}
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    std::intptr_t handle() const { return handle_; }

    // The whole remaining content.
    Result<std::string> read_all();
    // Every byte, continuing after short writes; an appending file gets the
    // whole text in one write when the system takes it.
    Result<void> write_all(std::string_view bytes);
    // Flushes what was written to the device.
    Result<void> flush_to_device();
    // Closes now, so that a late write error is not lost.
    Result<void> close();

private:
    std::intptr_t release();

    std::intptr_t handle_ = -1;
};

// Writes every byte, flushes them to the device and closes the file.
inline Result<void> write_flush_close(File file, std::string_view bytes) {
    auto written = file.write_all(bytes);
    if (written) written = file.flush_to_device();
    if (written) written = file.close();
    return written;
}

// Opens a file for reading. Never blocks: a FIFO planted in a folder reads as empty.
Result<File> open_for_reading(const std::filesystem::path& path);
// The same, with nullopt when nothing is there: the path or one of its
// folders is missing, or the name is too long.
Result<std::optional<File>> open_if_present(const std::filesystem::path& path);

// Creates the file, or empties the one there, readable by the user only.
Result<File> create_private(const std::filesystem::path& path);
// Opens the file for appending, created readable by the user only.
Result<File> open_for_append(const std::filesystem::path& path);
// A new file readable by the user only, in dir, named prefix + a random
// part of fixed length + suffix.
Result<std::pair<File, std::filesystem::path>> create_temporary(const std::filesystem::path& dir,
                                                                std::string_view prefix, std::string_view suffix);

// Deletes a file; one that is not there is no error.
Result<void> remove_if_present(const std::filesystem::path& path);
// Moves from onto to in one step, replacing the destination.
Result<void> replace_file(const std::filesystem::path& from, const std::filesystem::path& to);
// Flushes a folder's entries, so that a rename into it survives power loss.
Result<void> sync_folder(const std::filesystem::path& dir);
// Creates a folder with its missing parents, each open to the user only; an
// existing folder is fine and keeps its permissions.
Result<void> create_private_folders(const std::filesystem::path& dir);

struct FileStatus {
    bool regular = false;
    std::uint64_t size_bytes = 0;
    // The last change: whole seconds since 1970 (negative before it) and the
    // nanoseconds past them.
    std::int64_t modified_seconds = 0;
    std::int64_t modified_nanoseconds = 0;
};

// What is at the path, through symbolic links; nullopt when nothing is there.
Result<std::optional<FileStatus>> file_status(const std::filesystem::path& path);

// From here on, files and folders that this process or its helpers create
// without naming their permissions (the web engine's storage among them)
// are the user's only. Programs started for the user get the user's own
// setting back.
void keep_new_files_private();

} // namespace quillmar::platform
