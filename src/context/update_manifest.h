#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"
#include "context/semver.h"

namespace quillmar::context {

// A release newer than the running program, as the feed describes it.
struct UpdateRelease {
    SemVer version;
    SemVer current_version;
    std::string notes;                    // empty when the feed gives none
    std::optional<std::string> pub_date;  // as the feed writes it
    std::string url;                      // the package of this platform, HTTPS
    std::string signature;                // Base64 of its minisign signature file
};

// Reads a release manifest: `version`, optional `notes` and `pub_date`, and
// `platforms` with `url` and `signature` per package key. Nothing when the
// feed's version is not newer than `current`.
Result<std::optional<UpdateRelease>> evaluate_update_manifest(std::string_view text, const SemVer& current,
                                                               std::string_view platform_key);

} // namespace quillmar::context
