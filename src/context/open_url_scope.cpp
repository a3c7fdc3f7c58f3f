/*
 * Limits which addresses the open-URL command accepts by matching their parsed form against allow
 * patterns, then deny patterns.
 */
#include "context/open_url_scope.h"

#include <algorithm>

#include "context/glob.h"
#include "context/updater_settings.h"
#include "context/uri.h"

namespace quillmar::context {

UrlScope open_url_scope() {
    const std::string site(kUpdateSite);
    // The slash before each "*" keeps out siblings such as "/apps/cloud-old/x".
    return UrlScope{{site + "/apps/cloud/*", site + "/apps/cloud-dev/*"}, {}};
}

Result<std::string> check_open_url(const UrlScope& scope, std::string_view url) {
    auto refused = [&] { return make_error("Not allowed to open url " + std::string(url)); };
    auto parsed = parse_uri(url);
    if (!parsed || parsed->text.find('\\') != std::string::npos) return refused();
    auto matches = [&](const std::string& pattern) { return glob_matches(pattern, parsed->text); };
    // An empty allow list refuses everything, while an empty deny list refuses nothing; an address
    // matching both is refused.
    if (std::none_of(scope.allow.begin(), scope.allow.end(), matches)) return refused();
    if (std::any_of(scope.deny.begin(), scope.deny.end(), matches)) return refused();
    return std::move(parsed->text);
}

} // namespace quillmar::context
