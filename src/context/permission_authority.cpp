/*
 * Decides whether a plugin command may run, from its key, the calling window's label and the
 * calling document's origin. Two compiled-in tables tell granted commands from those that exist
 * without a grant, which settles the wording of a refusal. A grant may carry a pointer to a URL
 * scope owned by the authority, so the authority must outlive the grants it hands out.
 */
#include "context/permission_authority.h"

#include <algorithm>
#include <cstdlib>

#include "context/glob.h"
#include "context/permission_table.h"
#include "context/ungranted_commands.h"

namespace quillmar::context {

namespace {

constexpr std::string_view kPluginPrefix = "plugin:";

const AllowedCommand* find_allowed(std::string_view key) {
    // Binary search needs the table sorted by key in byte order; an entry out of place could be
    // missed and its command refused.
    auto it = std::lower_bound(kAllowedCommands.begin(), kAllowedCommands.end(), key,
                               [](const AllowedCommand& entry, std::string_view k) { return entry.key < k; });
    if (it == kAllowedCommands.end() || it->key != key) return nullptr;
    return &*it;
}

bool is_ungranted_command(std::string_view key) {
    // This table must be sorted too, or a known command may be reported as not found.
    return std::binary_search(kUngrantedCommands.begin(), kUngrantedCommands.end(), key);
}

} // namespace

bool is_framework_command(std::string_view name) { return name.substr(0, kPluginPrefix.size()) == kPluginPrefix; }

PermissionAuthority::PermissionAuthority(std::string_view application_origin,
                                         std::map<unsigned, UrlScope> command_scopes)
    : command_scopes_(std::move(command_scopes)) {
    auto parsed = parse_uri(application_origin);
    // The origin is compiled-in data; an unreadable one is a build fault.
    if (!parsed) std::abort();
    application_origin_ = std::move(*parsed);
}

Result<CommandGrant> PermissionAuthority::check(std::string_view key, std::string_view window_label,
                                                std::string_view origin) const {
    const std::string quoted = "Command " + std::string(key);
    const AllowedCommand* allowed = find_allowed(key);
    // Only a key in neither table is "not found"; a known key without a grant falls to the refusal
    // below.
    if (allowed == nullptr && !is_ungranted_command(key)) return make_error(quoted + " not found");
    // The null test must come first, since everything after this block dereferences the entry.
    if (allowed == nullptr || !glob_matches(kGrantedWindowPattern, window_label) || !is_application_origin(origin)) {
        return make_error(quoted + " not allowed by ACL");
    }

    CommandGrant grant;
    if (allowed->command_scope) {
        auto scope = command_scopes_.find(*allowed->command_scope);
        // Scope numbers are compiled-in data; a missing one is a build fault.
        if (scope == command_scopes_.end()) std::abort();
        // Points into the authority's own map rather than copying the scope.
        grant.command_scope = &scope->second;
    }
    return grant;
}

bool PermissionAuthority::is_application_origin(std::string_view origin) const {
    auto parsed = parse_uri(origin);
    // Scheme, host and port must all be equal and user information absent; the path plays no part.
    // An origin that does not parse is refused.
    return parsed && parsed->scheme == application_origin_.scheme && parsed->host == application_origin_.host &&
           parsed->port == application_origin_.port && parsed->userinfo.empty();
}

PermissionAuthority build_permission_authority() {
    // The scope is filed under the number that the command table refers to; without this entry,
    // check() would abort on a granted command that names it.
    return PermissionAuthority(kApplicationOrigin, {{kOpenUrlScopeId, open_url_scope()}});
}

} // namespace quillmar::context
