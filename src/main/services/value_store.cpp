#include "main/services/value_store.h"

#include "common/utf8.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace quillmar::value_store {
namespace fs = std::filesystem;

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

Result<void> write_replacing(const fs::path& target, std::string_view value) {
    const fs::path dir = target.parent_path();
    // The temporary file of a set: its name ends in ".tmp", so it can never
    // be a key's value file, and it lies beside the value so the rename stays
    // atomic. Its length does not depend on the key, so every key that fits
    // can be set.
    auto temporary = TRY(platform::create_temporary(dir, "set-", ".tmp"));
    auto& [file, temp_path] = temporary;
    auto written = platform::write_flush_close(std::move(file), value);
    if (written) written = platform::replace_file(temp_path, target);
    if (!written) {
        (void)platform::remove_if_present(temp_path);
        return written;
    }
    return platform::sync_folder(dir);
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
    if (auto created = platform::create_private_folders(dir); !created) {
        return with_prefix("Cannot create Quillmar storage directory: ", created.error());
    }
    return dir / (sanitize_storage_key(key) + ".txt");
}

Result<std::optional<std::string>> get(std::string_view key) {
    auto path = TRY(storage_path(key));
    auto file = platform::open_if_present(path);
    if (!file) return with_prefix(kReadFailed, file.error());
    if (!file.value()) return std::optional<std::string>();
    auto content = file.value()->read_all();
    if (!content) return with_prefix(kReadFailed, content.error());
    if (!is_valid_utf8(content.value())) return with_prefix(kReadFailed, "stream did not contain valid UTF-8");
    return std::optional<std::string>(std::move(content).value());
}

Result<void> set(std::string_view key, std::string_view value) {
    auto path = TRY(storage_path(key));
    if (auto written = write_replacing(path, value); !written) {
        return with_prefix(kWriteFailed, written.error());
    }
    return {};
}

Result<void> remove(std::string_view key) {
    auto path = TRY(storage_path(key));
    if (auto removed = platform::remove_if_present(path); !removed) {
        return with_prefix("Cannot remove Quillmar storage value: ", removed.error());
    }
    return {};
}

} // namespace quillmar::value_store
