/*
 * Builds the default settings: one feed under kUpdateSite, the release key, this build's package
 * key and no certificate file of its own.
 */
#include "context/updater_settings.h"

namespace quillmar::context {

namespace {

// minisign public key C5EE79976A02A7A6, the release signing key.
constexpr std::string_view kReleasePublicKey =
    "dW50cnVzdGVkIGNvbW1lbnQ6IG1pbmlzaWduIHB1YmxpYyBrZXkgQzVFRTc5OTc2QTAyQTdBNgpSV1NtcHdKcWwzbnV4WnBh"
    "N1IvMFBhQmRHK05CTW96TTl3ZFZIY3RHdGNpRVhuTU03dEVjcHZRTwo=";

} // namespace

UpdaterSettings default_updater_settings() {
    // The values are positional; swapping the key and the platform key would still compile.
    return UpdaterSettings{
        {std::string(kUpdateSite) + "/apps/cloud/latest.json"},
        std::string(kReleasePublicKey),
        std::string(kUpdatePlatformKey),
        std::nullopt,
    };
}

} // namespace quillmar::context
