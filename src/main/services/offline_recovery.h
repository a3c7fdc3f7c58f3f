#pragma once

#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/result.h"

// Crash-safe files of sales made offline, one file per sale.
namespace quillmar::offline_recovery {

// <Local AppData known folder>/Dornvale/QuillmarOfflineRecovery, created.
Result<std::filesystem::path> offline_recovery_dir();

// The ".json" file of an id, or "Invalid offline receipt identity".
Result<std::filesystem::path> offline_backup_path(const std::filesystem::path& dir, std::string_view id);

Result<void> backup_offline_sale(const nlohmann::json& sale);
// OfflineSaleList: {sales:[...], unreadable:[...]}.
Result<nlohmann::ordered_json> read_offline_sales();
Result<void> remove_offline_backup(std::string_view id);

} // namespace quillmar::offline_recovery
