#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace quillmar::platform {

// Hears the progress of one download.
class DownloadObserver {
public:
    virtual ~DownloadObserver() = default;
    // Once, before the first chunk: the length the server announced, if any.
    virtual void started(std::optional<std::uint64_t> content_length) = 0;
    // False when nobody wants the download any more: the transfer stops.
    virtual bool received(std::size_t chunk_length) = 0;
};

// Fetches update manifests and packages.
class UpdateTransport {
public:
    virtual ~UpdateTransport() = default;
    // The whole body of a successful answer; anything else is an error.
    virtual Result<std::string> get(const std::string& url, DownloadObserver* observer) = 0;
};

// Puts a verified update package in place of the installed program.
class PackageInstaller {
public:
    virtual ~PackageInstaller() = default;
    virtual Result<void> install(std::string_view package) = 0;
};

// Makes the transport and the installer of one update step.
class UpdatePlatform {
public:
    virtual ~UpdatePlatform() = default;
    // ca_file: trust these certificate authorities instead of the system's.
    virtual std::unique_ptr<UpdateTransport> transport(const std::optional<std::string>& ca_file) = 0;
    // Replaces the executable at target.
    virtual std::unique_ptr<PackageInstaller> installer(const std::string& target) = 0;
};

} // namespace quillmar::platform
