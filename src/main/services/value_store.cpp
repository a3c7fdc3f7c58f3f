#include "main/services/value_store.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>

#include "common/utf8.h"
#include "main/services/durable_file.h"
#include "platform/folders.h"
#include "platform/os_error.h"

namespace quillmar::value_store {
namespace fs = std::filesystem;
using durable_file::Fd;

namespace {

constexpr const char* kReadFailed = "Cannot read Quillmar storage value: ";
constexpr const char* kWriteFailed = "Cannot write Quillmar storage value: ";

bool passes_unchanged(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

bool is_continuation_byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The HOME choice matters only where the LOCALAPPDATA mapping has no home
// fallback of its own (on Linux it has: HOME/.local/share).
std::optional<fs::path> storage_base() {
    if (auto dir = platform::local_app_data_dir()) return dir;
    if (auto dir = platform::app_data_dir()) return dir;
    if (auto home = platform::home_dir()) return *home / ".quillmar";
    return std::nullopt;
}

Error with_prefix(const char* prefix, std::string text) { return make_error(prefix + std::move(text)); }

// The temporary file of a set: its name ends in ".tmp", so it can never be a
// key's value file, and it lies beside the value so the rename stays atomic.
// Its length does not depend on the key, so every key that fits can be set.
Result<std::pair<Fd, fs::path>> create_temporary(const fs::path& dir) {
    std::string name = (dir / "set-XXXXXX.tmp").string();
    Fd fd(::mkostemps(name.data(), 4, O_CLOEXEC));
    if (!fd.valid()) return make_error(platform::last_os_error_text());
    return std::pair<Fd, fs::path>(std::move(fd), fs::path(name));
}

Result<void> write_replacing(const fs::path& target, std::string_view value) {
    const fs::path dir = target.parent_path();
    auto temporary = create_temporary(dir);
    if (!temporary) return std::move(temporary).take_error();
    auto& [fd, temp_path] = temporary.value();
    auto written = durable_file::write_flush_close(std::move(fd), value);
    if (written) written = durable_file::replace(temp_path, target);
    if (!written) {
        ::unlink(temp_path.c_str());
        return written;
    }
    return durable_file::sync_folder(dir);
}

} // namespace

std::string sanitize_storage_key(std::string_view key) {
    // One stem character per code point: a continuation byte belongs to the
    // character its lead byte started.
    std::string stem;
    stem.reserve(key.size());
    for (char c : key) {
        if (is_continuation_byte(c)) continue;
        stem.push_back(passes_unchanged(c) ? c : '_');
    }
    return stem;
}

Result<fs::path> storage_path(std::string_view key) {
    auto base = storage_base();
    if (!base) return make_error("Application data directory not found");
    const fs::path dir = *base / "Quillmar" / "storage";
    if (auto created = durable_file::create_folders(dir); !created) {
        return with_prefix("Cannot create Quillmar storage directory: ", created.error());
    }
    return dir / (sanitize_storage_key(key) + ".txt");
}

Result<std::optional<std::string>> get(std::string_view key) {
    auto path = storage_path(key);
    if (!path) return std::move(path).take_error();
    Fd fd = durable_file::open_for_reading(path.value());
    if (!fd.valid()) {
        if (durable_file::is_not_found(errno)) return std::optional<std::string>();
        return with_prefix(kReadFailed, platform::last_os_error_text());
    }
    auto content = durable_file::read_all(fd);
    if (!content) return with_prefix(kReadFailed, content.error());
    if (!is_valid_utf8(content.value())) return with_prefix(kReadFailed, "stream did not contain valid UTF-8");
    return std::optional<std::string>(std::move(content).value());
}

Result<void> set(std::string_view key, std::string_view value) {
    auto path = storage_path(key);
    if (!path) return std::move(path).take_error();
    if (auto written = write_replacing(path.value(), value); !written) {
        return with_prefix(kWriteFailed, written.error());
    }
    return {};
}

Result<void> remove(std::string_view key) {
    auto path = storage_path(key);
    if (!path) return std::move(path).take_error();
    if (auto removed = durable_file::remove_if_present(path.value()); !removed) {
        return with_prefix("Cannot remove Quillmar storage value: ", removed.error());
    }
    return {};
}

} // namespace quillmar::value_store
