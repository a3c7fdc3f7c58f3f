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

// The archive of a listing already taken, named and dated by the given time
// (export_diagnostics with its own listing and clock; tests change the folder
// between the two).
Result<std::string> write_diagnostics_archive(const LogInfo& info, const PackageIdentity& package,
                                              std::uint64_t generated_unix_seconds);

} // namespace quillmar::log_info
