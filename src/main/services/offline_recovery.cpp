#include "main/services/offline_recovery.h"

#include <string>

#include "common/json_text.h"
#include "common/utf8.h"
#include "main/services/write_limits.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/os_error.h"

namespace quillmar::offline_recovery {
namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxIdentityBytes = 200;
constexpr const char* kSaleTooLarge = "Cannot write Quillmar offline sale: the sale is larger than 16 MiB";

// Only these characters, so an id can never name a path outside the folder.
bool is_valid_identity(std::string_view id) {
    if (id.empty() || id.size() > kMaxIdentityBytes) return false;
    for (char c : id) {
        bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '_';
        if (!allowed) return false;
    }
    return true;
}

fs::path temporary_path(const fs::path& json_path) {
    fs::path path = json_path;
    return path.replace_extension(".tmp");
}

// The text after the last dot; a name whose only dot is its first character has none.
std::string_view extension_of(std::string_view name) {
    size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return {};
    return name.substr(dot + 1);
}

std::optional<nlohmann::json> read_sale(const fs::path& path) {
    auto file = platform::open_for_reading(path);
    if (!file) return std::nullopt;
    auto content = file.value().read_all();
    if (!content) return std::nullopt;
    auto value = json_text::parse(content.value());
    if (!value || !value->is_object()) return std::nullopt;
    auto id = value->find("id");
    if (id == value->end() || !id->is_string() || !value->contains("requestPayload")) return std::nullopt;
    return value;
}

// Written to the ".tmp" file, flushed and only then moved into place, so a
// ".json" file is always whole; a failure leaves the ".tmp" behind.
Result<void> commit_backup(const fs::path& dir, const fs::path& json_path, const std::string& text) {
    const fs::path temp_path = temporary_path(json_path);
    auto file = TRY(platform::create_private(temp_path));
    TRY(platform::write_flush_close(std::move(file), text));
    TRY(platform::replace_file(temp_path, json_path));
    return platform::sync_folder(dir);
}

} // namespace

Result<fs::path> offline_recovery_dir() {
    auto base = TRY(platform::local_app_data_known_folder());
    fs::path dir = base / "Dornvale" / "QuillmarOfflineRecovery";
    TRY(platform::create_private_folders(dir));
    return dir;
}

Result<fs::path> offline_backup_path(const fs::path& dir, std::string_view id) {
    if (!is_valid_identity(id)) return make_error("Invalid offline receipt identity");
    return dir / (std::string(id) + ".json");
}

Result<void> backup_offline_sale(const nlohmann::json& sale) {
    auto dir = TRY(offline_recovery_dir());
    if (!sale.is_object()) return make_error("Missing receipt identity");
    auto id = sale.find("id");
    if (id == sale.end() || !id->is_string()) return make_error("Missing receipt identity");
    auto json_path = TRY(offline_backup_path(dir, id->get_ref<const std::string&>()));

    // The first backup of a sale stays: anything readable there means done.
    // A broken entry (a dangling link) is replaced by the rename.
    if (auto existing = platform::file_status(json_path); existing && existing.value()) return {};
    std::string text = json_text::write_compact(sale);
    if (text.size() > kMaxStoredValueBytes) return make_error(kSaleTooLarge);
    return commit_backup(dir, json_path, text);
}

Result<nlohmann::ordered_json> read_offline_sales() {
    auto dir = TRY(offline_recovery_dir());
    std::error_code error;
    fs::directory_iterator entry(dir, error);
    if (error) return make_error(platform::os_error_text(error));

    nlohmann::ordered_json sales = nlohmann::ordered_json::array();
    nlohmann::ordered_json unreadable = nlohmann::ordered_json::array();
    // A failed step ends the iteration with the error set.
    for (; entry != fs::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::string_view extension = extension_of(name);
        if (extension != "json" && extension != "tmp") continue;
        if (auto sale = read_sale(entry->path())) {
            sales.push_back(nlohmann::ordered_json(*sale));
        } else {
            unreadable.push_back(to_display_text(name));
        }
    }
    if (error) return make_error(platform::os_error_text(error));

    nlohmann::ordered_json list = nlohmann::ordered_json::object();
    list["sales"] = std::move(sales);
    list["unreadable"] = std::move(unreadable);
    return list;
}

Result<void> remove_offline_backup(std::string_view id) {
    auto dir = TRY(offline_recovery_dir());
    auto json_path = TRY(offline_backup_path(dir, id));
    TRY(platform::remove_if_present(json_path));
    return platform::remove_if_present(temporary_path(json_path));
}

} // namespace quillmar::offline_recovery
