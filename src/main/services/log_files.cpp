#include "main/services/log_files.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <system_error>

#include <nlohmann/json.hpp>

#include "common/json_text.h"
#include "common/utf8.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/os_error.h"

namespace quillmar::logs {
namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

constexpr std::string_view kStartupLogName = "startup.log";
constexpr std::string_view kJsonlLogName = "quillmar.jsonl";

constexpr std::int64_t kMaxAgeSeconds = 14 * 24 * 60 * 60;
constexpr std::uint64_t kRotateAtBytes = 10 * 1024 * 1024;

constexpr std::string_view kInvalidEntryLine =
    R"({"level":"warning","event":"client.telemetry.invalid","message":"Rejected malformed client telemetry entry"})";

// Every writer of the log family in this process takes this lock, so the
// sweep, the rotation and the append of one line are one unit.
std::mutex writer_mutex;
// Set while this thread holds the lock: a fatal-error report raised inside
// the writer must not wait for its own thread.
thread_local bool inside_writer = false;

std::uint64_t unix_millis_now() {
    auto since_epoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return since_epoch > 0 ? static_cast<std::uint64_t>(since_epoch) : 0;
}

std::optional<fs::path> log_base_dir() {
    if (auto dir = platform::local_app_data_dir()) return dir;
    return platform::app_data_dir();
}

system_clock::time_point modified_time(const platform::FileStatus& status) {
    return system_clock::time_point(duration_cast<system_clock::duration>(seconds(status.modified_seconds) +
                                                                          nanoseconds(status.modified_nanoseconds)));
}

void sweep_old_family_files(const fs::path& dir, system_clock::time_point now) {
    auto names = log_family_names(dir);
    if (!names) return;
    for (const std::string& name : names.value()) {
        fs::path path = dir / name;
        auto status = platform::file_status(path);
        if (!status || !status.value()) continue;
        system_clock::time_point modified = modified_time(*status.value());
        if (modified > now) continue;
        // A folder fails to unlink and stays, as it should.
        if (duration_cast<seconds>(now - modified).count() > kMaxAgeSeconds) (void)platform::remove_if_present(path);
    }
}

bool is_present(const fs::path& path) {
    auto status = platform::file_status(path);
    return status && status.value();
}

void append_whole_line(const fs::path& target, std::string_view line) {
    auto file = platform::open_for_append(target);
    if (!file) return;
    // The whole line goes in one write so it never mixes with another
    // process's line; a short write (a full disk) only continues it.
    (void)file.value().write_all(line);
}

template <typename MakeLine>
void write_line(std::string_view file_name, MakeLine make_line) {
    if (inside_writer) return;
    std::lock_guard lock(writer_mutex);
    inside_writer = true;
    try {
        if (auto dir = log_dir()) {
            fs::path target = *dir / file_name;
            rotate_log_file(target);
            append_whole_line(target, make_line());
        }
    } catch (...) {
        // Out of memory while building the line: the line is lost, the caller goes on.
    }
    inside_writer = false;
}

} // namespace

std::optional<fs::path> log_dir() {
    auto base = log_base_dir();
    if (!base) return std::nullopt;
    fs::path dir = *base / "Quillmar" / "logs";
    if (!platform::create_private_folders(dir)) return std::nullopt;
    return dir;
}

std::optional<fs::path> jsonl_log_path() {
    auto dir = log_dir();
    if (!dir) return std::nullopt;
    return *dir / kJsonlLogName;
}

Result<std::vector<std::string>> log_family_names(const fs::path& dir) {
    std::error_code error;
    fs::directory_iterator it(dir, error);
    if (error) return make_error(platform::os_error_text(error));
    std::vector<std::string> names;
    // An entry that cannot be read ends the listing (the iterator turns into its end).
    for (; it != fs::directory_iterator(); it.increment(error)) {
        std::string name = it->path().filename().string();
        if (!is_valid_utf8(name)) continue;
        if (name.starts_with(kJsonlLogName) || name.starts_with(kStartupLogName)) names.push_back(std::move(name));
    }
    return names;
}

void rotate_log_file(const fs::path& target) {
    sweep_old_family_files(target.parent_path(), system_clock::now());

    auto status = platform::file_status(target);
    if (!status || !status.value() || status.value()->size_bytes < kRotateAtBytes) return;
    const std::string stem = target.string();
    const fs::path first = stem + ".1";
    const fs::path second = stem + ".2";
    const fs::path third = stem + ".3";
    // Every step may fail on its own; the line is then appended to whatever is left.
    (void)platform::remove_if_present(third);
    if (is_present(second)) (void)platform::replace_file(second, third);
    if (is_present(first)) (void)platform::replace_file(first, second);
    (void)platform::replace_file(target, first);
}

void write_startup_log(std::string_view message) {
    write_line(kStartupLogName, [message] {
        std::string line = "[" + std::to_string(unix_millis_now() / 1000) + "] ";
        line.append(message);
        line += '\n';
        return line;
    });
}

void append_jsonl_line(std::string_view text) {
    write_line(kJsonlLogName, [text] {
        std::string line(text);
        std::replace(line.begin(), line.end(), '\r', ' ');
        std::replace(line.begin(), line.end(), '\n', ' ');
        line += '\n';
        return line;
    });
}

void log_event(std::string_view entry) {
    std::optional<nlohmann::json> value = json_text::parse(entry);
    if (value) {
        append_jsonl_line(json_text::write_compact(*value));
    } else {
        append_jsonl_line(kInvalidEntryLine);
    }
}

std::string_view print_stage_level(std::string_view stage) {
    if (stage == "failed" || stage.ends_with("-failed")) return "error";
    if (stage == "unsupported-platform") return "warning";
    return "information";
}

void log_print_stage(std::string_view operation_id, std::string_view stage, std::string_view message,
                     steady_clock::time_point start) {
    auto elapsed = duration_cast<milliseconds>(steady_clock::now() - start).count();
    nlohmann::ordered_json line;
    line["timestampUnixMs"] = unix_millis_now();
    line["level"] = std::string(print_stage_level(stage));
    line["event"] = "sale.print.native.stage";
    line["operationId"] = std::string(operation_id);
    line["stage"] = std::string(stage);
    line["elapsedMs"] = static_cast<std::uint64_t>(std::max<decltype(elapsed)>(elapsed, 0));
    line["message"] = std::string(message);
    append_jsonl_line(json_text::write_ordered(line));
}

} // namespace quillmar::logs
