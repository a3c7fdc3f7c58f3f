#pragma once

#include <filesystem>
#include <optional>

#include "platform/updates.h"

namespace quillmar::platform {

struct HttpsOptions {
    // Trust these certificate authorities instead of the system's (tests).
    std::optional<std::filesystem::path> ca_file;
};

// HTTPS through libcurl, redirects included; every other protocol is refused.
// Proxies come from the environment (https_proxy, all_proxy, no_proxy, in
// either case).
class HttpsTransport : public UpdateTransport {
public:
    explicit HttpsTransport(HttpsOptions options) : options_(std::move(options)) {}

    Result<std::string> get(const std::string& url, DownloadObserver* observer) override;

private:
    HttpsOptions options_;
};

} // namespace quillmar::platform
