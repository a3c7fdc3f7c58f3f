#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "common/result.h"
#include "context/semver.h"
#include "context/update_manifest.h"
#include "context/updater_settings.h"
#include "platform/updates.h"

namespace quillmar::context {

// One step of a download as the page hears it.
struct DownloadEvent {
    enum class Kind { started, progress, finished };
    Kind kind = Kind::started;
    std::optional<std::uint64_t> content_length;  // started
    std::size_t chunk_length = 0;                 // progress
};

// {"event":"Started","data":{"contentLength":N|null}},
// {"event":"Progress","data":{"chunkLength":N}}, {"event":"Finished"}.
nlohmann::json download_event_json(const DownloadEvent& event);

using DownloadEventSink = std::function<void(const DownloadEvent&)>;
// True once nobody wants the download any more.
using DownloadCancelled = std::function<bool()>;

// Package bytes whose signature has verified against the configured key.
// Only the updater's download makes one, so nothing unverified is installed.
class VerifiedPackage {
public:
    const std::string& bytes() const { return bytes_; }

private:
    friend class Updater;
    explicit VerifiedPackage(std::string bytes) : bytes_(std::move(bytes)) {}
    std::string bytes_;
};

class Updater {
public:
    Updater(UpdaterSettings settings, SemVer current_version, platform::UpdateTransport& transport,
            platform::PackageInstaller& installer);

    // The newer release of the first endpoint that answers, or nothing.
    Result<std::optional<UpdateRelease>> check() const;
    // Started, Progress as chunks arrive, Finished; then the signature is
    // checked. A cancelled download stops at its next chunk.
    Result<VerifiedPackage> download(const UpdateRelease& release, const DownloadEventSink& on_event,
                                     const DownloadCancelled& cancelled = {}) const;
    Result<void> install(const VerifiedPackage& package) const;
    Result<void> download_and_install(const UpdateRelease& release, const DownloadEventSink& on_event) const;

private:
    Result<void> verify(const UpdateRelease& release, const std::string& package) const;

    UpdaterSettings settings_;
    SemVer current_version_;
    platform::UpdateTransport& transport_;
    platform::PackageInstaller& installer_;
};

} // namespace quillmar::context
