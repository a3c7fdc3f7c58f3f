/*
 * Reads an update manifest and tells whether it offers a release newer than the running version
 * for one platform. The outcome is a release, nothing when there is no newer version, or an error
 * for a malformed manifest. The version is judged first, and the package is examined only if it is
 * newer. The signature text is handed on, not verified here.
 */
#include "context/update_manifest.h"

#include "common/json_text.h"
#include "context/uri.h"

namespace quillmar::context {

namespace {

Error manifest_error(const std::string& why) { return make_error("Invalid update manifest: " + why); }

// A member that must be text when present.
Result<std::optional<std::string>> optional_text(const nlohmann::json& object, const char* name) {
    auto it = object.find(name);
    // A JSON null counts as absent, so required_text refuses it too, while an empty string counts
    // as present.
    if (it == object.end() || it->is_null()) return std::optional<std::string>();
    if (!it->is_string()) return manifest_error(std::string("`") + name + "` is not text");
    return std::optional<std::string>(it->get<std::string>());
}

Result<std::string> required_text(const nlohmann::json& object, const char* name) {
    auto text = TRY(optional_text(object, name));
    if (!text) return manifest_error(std::string("`") + name + "` is missing");
    return *text;
}

} // namespace

Result<std::optional<UpdateRelease>> evaluate_update_manifest(std::string_view text, const SemVer& current,
                                                               std::string_view platform_key) {
    auto manifest = json_text::parse(text);
    if (!manifest || !manifest->is_object()) return manifest_error("not a JSON object");

    auto version_text = TRY(required_text(*manifest, "version"));
    auto version = SemVer::parse(version_text);
    if (!version) return manifest_error(version.error());
    // Returning here means that an up-to-date program does not fail over a missing platform
    // package. Build metadata does not count: 1.2.0+b is no update to 1.2.0.
    if (version.value() <= current) return std::optional<UpdateRelease>();

    auto notes = TRY(optional_text(*manifest, "notes"));
    auto pub_date = TRY(optional_text(*manifest, "pub_date"));

    const std::string key(platform_key);
    auto platforms = manifest->find("platforms");
    // The key is tested with contains() before it is indexed, because operator[] is no lookup
    // test: on a mutable JSON object it inserts a null for a missing key.
    if (platforms == manifest->end() || !platforms->is_object() || !platforms->contains(key) ||
        !(*platforms)[key].is_object()) {
        return manifest_error("no package for " + key);
    }
    const auto& package = (*platforms)[key];
    auto url = TRY(required_text(package, "url"));
    // Any address that is not HTTPS fails the whole evaluation, so no release with such an address
    // is returned.
    if (!is_https_url(url)) {
        return make_error("The update download address must use HTTPS: " + url);
    }
    auto signature = TRY(required_text(package, "signature"));

    // Missing notes become empty text, while a missing date stays absent for the caller to see.
    return std::optional<UpdateRelease>(UpdateRelease{
        std::move(version).value(),
        current,
        notes.value_or(""),
        std::move(pub_date),
        std::move(url),
        std::move(signature),
    });
}

} // namespace quillmar::context
