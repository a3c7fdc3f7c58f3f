#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmar::context {

// The update site: the feed lies under it, and so do the only addresses the
// page may open in the browser.
inline constexpr std::string_view kUpdateSite = "https://updates.quillmar.dornvale-cloud.com";

// The package key of this build in the feed's `platforms`.
inline constexpr std::string_view kUpdatePlatformKey = "linux-x86_64";

struct UpdaterSettings {
    // Manifests tried in order until one answers; each must be HTTPS.
    std::vector<std::string> endpoints;
    // Base64 of the minisign public key file (comment line and key line)
    // that every package must be signed with.
    std::string pubkey;
    std::string platform_key;
    // Certificate authorities trusted instead of the system's. Only a test
    // build of the program sets it.
    std::optional<std::string> ca_file;
};

// The release feed and the release signing key.
UpdaterSettings default_updater_settings();

} // namespace quillmar::context
