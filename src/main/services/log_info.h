#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/result.h"
#include "context/package_identity.h"

namespace quillmar::log_info {

struct LogFileInfo {
    std::string name;
    std::uint64_t size_bytes = 0;
    std::optional<std::uint64_t> modified_unix_seconds; // nullopt before 1970
};

struct LogInfo {
    std::filesystem::path directory;
    std::vector<LogFileInfo> files; // sorted by name, byte-wise
};

// The command reply: {directory, files:[{name, sizeBytes, modifiedUnixSeconds}]}.
nlohmann::ordered_json to_reply(const LogInfo& info);

Result<LogInfo> get_log_info();

// Writes the diagnostics zip and answers its path as display text.
Result<std::string> export_diagnostics(const PackageIdentity& package);

} // namespace quillmar::log_info
