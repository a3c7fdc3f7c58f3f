#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

// The host's two log files, startup.log and quillmar.jsonl. Writing a line
// never fails its caller: a line that cannot be written is lost.
namespace quillmar::logs {

// The log folder, created; nullopt when there is no base or it cannot be made.
std::optional<std::filesystem::path> log_dir();
// quillmar.jsonl inside log_dir().
std::optional<std::filesystem::path> jsonl_log_path();

// Names in `dir` of the log family: entries whose name, as valid UTF-8,
// begins with "quillmar.jsonl" or "startup.log". Fails with the system's
// text when the folder cannot be listed.
Result<std::vector<std::string>> log_family_names(const std::filesystem::path& dir);

void write_startup_log(std::string_view message);
void append_jsonl_line(std::string_view text);

// The sweep of old family files and the rotation of the target; runs inside
// both appenders (exposed for tests).
void rotate_log_file(const std::filesystem::path& target);

// The page's telemetry record: written back compact with sorted keys, or the
// fixed warning line when it is not valid JSON.
void log_event(std::string_view entry);

// "error", "warning" or "information" for a print stage name.
std::string_view print_stage_level(std::string_view stage);

// One print-stage line with its fixed key order.
void log_print_stage(std::string_view operation_id, std::string_view stage, std::string_view message,
                     std::chrono::steady_clock::time_point start);

} // namespace quillmar::logs
