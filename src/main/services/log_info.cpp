/*
 * Lists the log files and packs them, with a JSON summary, into a zip. get_log_info takes a
 * snapshot of the log folder, sorted by name; to_reply turns such a snapshot into JSON, while
 * export_diagnostics hands a fresh one to write_diagnostics_archive. That adds the files in list
 * order, then diagnostics.json, and finishes the archive. The clock is read once per export, so
 * the zip's name and its summary carry the same second. The first step to fail ends the export
 * with its error text.
 */
#include "main/services/log_info.h"

#include <minizip/zip.h>

#include <algorithm>
#include <chrono>

#include "common/json_text.h"
#include "common/utf8.h"
#include "main/services/log_files.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/os_error.h"

namespace quillmar::log_info {
namespace fs = std::filesystem;

namespace {

// Every entry: deflate level 6, dated 1980-01-01 00:00:00 (the zip format's
// earliest; DOS date 0x0021, time 0), a regular file rw-r--r-- made on Unix.
constexpr int kCompressionLevel = 6;
// The date fills the upper 16 bits and the time the lower. 0x21 is 33: month 1 times 32 plus day
// 1, with the year counted from 1980 as 0.
constexpr uLong kDosDate1980 = 0x0021UL << 16;
// The Unix file mode belongs in the upper 16 bits; readers take it as such because kMadeByUnix
// names the host system.
constexpr uLong kRegularFileAttributes = 0100644UL << 16;
// Upper byte 3 is Unix, lower byte 20 is version 2.0 of the zip format.
constexpr uLong kMadeByUnix = (3UL << 8) | 20;
constexpr uLong kUtf8NameFlag = 1UL << 11;
// Keeps each length within the unsigned count that minizip takes, so the cast in write loses
// nothing.
constexpr size_t kWriteChunk = 1 << 20;

// The Json type decides the key order: ordered_json keeps name, sizeBytes, modifiedUnixSeconds as
// set here, while plain json sorts them, with modifiedUnixSeconds first.
template <typename Json>
Json file_json(const LogFileInfo& file) {
    Json json;
    json["name"] = file.name;
    json["sizeBytes"] = file.size_bytes;
    json["modifiedUnixSeconds"] = file.modified_unix_seconds ? Json(*file.modified_unix_seconds) : Json(nullptr);
    return json;
}

std::optional<std::uint64_t> unix_seconds(std::int64_t seconds) {
    // A time before 1970 has no unsigned form; it ends up as null in the JSON.
    if (seconds < 0) return std::nullopt;
    return static_cast<std::uint64_t>(seconds);
}

std::uint64_t unix_seconds_now() {
    auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since_epoch).count();
    return seconds > 0 ? static_cast<std::uint64_t>(seconds) : 0;
}

// The writer's words for a failure; an input/output failure carries the
// system's text of the call that failed just now.
std::string writer_error_text(int code) {
    switch (code) {
    case ZIP_ERRNO:
        return "i/o error: " + platform::last_os_error_text();
    case ZIP_PARAMERROR:
        return "invalid zip parameter";
    case ZIP_BADZIPFILE:
        return "invalid Zip archive";
    case ZIP_INTERNALERROR:
        return "internal zip error";
    default:
        return "zip writer error " + std::to_string(code);
    }
}

bool is_ascii(std::string_view text) {
    // The cast matters where char is signed: byte 0xC3 would be -61 there and pass as below 0x80.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A zip being written. However the export ends, the archive is completed
// (the open entry closed, the central directory written) when this goes away,
// so a failed export still leaves a readable zip of what it wrote.
class ZipArchive {
public:
    explicit ZipArchive(zipFile zip) : zip_(zip) {}
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;
    ~ZipArchive() {
        if (zip_ != nullptr) zipClose(zip_, nullptr);
    }

    Result<void> start_entry(const std::string& name) {
        zip_fileinfo info{};
        info.dosDate = kDosDate1980;
        info.external_fa = kRegularFileAttributes;
        // Without the flag, readers may take a non-ASCII name for an older code page. Log names
        // are checked as UTF-8 when they are listed, so the flag holds true.
        uLong flags = is_ascii(name) ? 0 : kUtf8NameFlag;
        // minizip closes an entry that is still open before it starts the next, so an error here
        // can belong to the previous entry. The negative window size asks for raw deflate data
        // without a zlib header, as zip entries need.
        int code = zipOpenNewFileInZip4_64(zip_, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                           kCompressionLevel, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                                           nullptr, 0, kMadeByUnix, flags, /*zip64=*/0);
        if (code != ZIP_OK) return make_error(writer_error_text(code));
        return {};
    }

    Result<void> write(std::string_view data) {
        while (!data.empty()) {
            // 2.5 MiB goes out as 1, 1 and 0.5 MiB; empty data writes nothing and succeeds.
            size_t chunk = std::min(data.size(), kWriteChunk);
            int code = zipWriteInFileInZip(zip_, data.data(), static_cast<unsigned>(chunk));
            if (code == ZIP_ERRNO) return make_error(platform::last_os_error_text());
            if (code != ZIP_OK) return make_error(writer_error_text(code));
            data.remove_prefix(chunk);
        }
        return {};
    }

    // Closes the open entry and writes the central directory.
    Result<void> finish() {
        int code = zipClose(zip_, nullptr);
        // zipClose frees the handle even when it reports an error, so the pointer is cleared
        // before the code is checked and the destructor does not close it twice.
        zip_ = nullptr;
        if (code != ZIP_OK) return make_error(writer_error_text(code));
        return {};
    }

private:
    zipFile zip_;
};

Result<void> archive_log_file(ZipArchive& archive, const fs::path& dir, const std::string& name) {
    // Opened before the entry is started, so a file that cannot be opened adds no empty entry to
    // the zip.
    auto file = TRY(platform::open_for_reading(dir / name));
    TRY(archive.start_entry("logs/" + name));
    auto content = TRY(file.read_all());
    return archive.write(content);
}

std::string diagnostics_summary(const LogInfo& info, const PackageIdentity& package, std::uint64_t generated) {
    nlohmann::json log_files = nlohmann::json::array();
    for (const LogFileInfo& file : info.files) log_files.push_back(file_json<nlohmann::json>(file));
    nlohmann::json summary = {
        {"application", package.name},       {"architecture", "x86_64"}, {"generatedUnixSeconds", generated},
        {"logFiles", std::move(log_files)}, {"operatingSystem", "linux"}, {"version", package.version},
    };
    return json_text::write_pretty(summary);
}

// Falls back to the log folder when there is no profile or no Downloads in it. The zip's name
// starts with neither log prefix, so a later listing or sweep there passes it over.
fs::path archive_dir(const LogInfo& info) {
    if (auto profile = platform::user_profile_dir()) {
        fs::path downloads = *profile / "Downloads";
        if (auto status = platform::file_status(downloads); status && status.value()) return downloads;
    }
    return info.directory;
}

} // namespace

nlohmann::ordered_json to_reply(const LogInfo& info) {
    nlohmann::ordered_json files = nlohmann::ordered_json::array();
    for (const LogFileInfo& file : info.files) files.push_back(file_json<nlohmann::ordered_json>(file));
    nlohmann::ordered_json reply;
    reply["directory"] = to_display_text(info.directory.string());
    reply["files"] = std::move(files);
    return reply;
}

Result<LogInfo> get_log_info() {
    auto jsonl = logs::jsonl_log_path();
    if (!jsonl) return make_error("Application log directory is unavailable");
    // The folder comes from the log path itself, so the listing reads the same place that the
    // writers use.
    LogInfo info{jsonl->parent_path(), {}};
    auto names = TRY(logs::log_family_names(info.directory));
    for (std::string& name : names) {
        auto status = TRY(platform::file_status(info.directory / name));
        // Rotated or swept away since the folder was read: no longer a log file.
        if (!status || !status->regular) continue;
        info.files.push_back(
            LogFileInfo{std::move(name), status->size_bytes, unix_seconds(status->modified_seconds)});
    }
    // A folder is read in no fixed order; sorting by bytes makes the reply and the archive
    // repeatable.
    std::sort(info.files.begin(), info.files.end(),
              [](const LogFileInfo& a, const LogFileInfo& b) { return a.name < b.name; });
    return info;
}

Result<std::string> write_diagnostics_archive(const LogInfo& info, const PackageIdentity& package,
                                              std::uint64_t generated_unix_seconds) {
    fs::path path = archive_dir(info) / ("Quillmar-Diagnostics-" + std::to_string(generated_unix_seconds) + ".zip");
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (zip == nullptr) return make_error(platform::last_os_error_text());
    // Takes over the handle at once, so that each early return below still closes it.
    ZipArchive archive(zip);
    for (const LogFileInfo& file : info.files) {
        TRY(archive_log_file(archive, info.directory, file.name));
    }
    TRY(archive.start_entry("diagnostics.json"));
    TRY(archive.write(diagnostics_summary(info, package, generated_unix_seconds)));
    // Called here rather than left to the destructor, which cannot report that the central
    // directory failed to be written.
    TRY(archive.finish());
    return to_display_text(path.string());
}

Result<std::string> export_diagnostics(const PackageIdentity& package) {
    auto info = TRY(get_log_info());
    return write_diagnostics_archive(info, package, unix_seconds_now());
}

} // namespace quillmar::log_info
