#pragma once

#include <map>
#include <string>
#include <string_view>

#include "common/result.h"
#include "context/application_origin.h"
#include "context/open_url_scope.h"
#include "context/uri.h"

namespace quillmar::context {

// What a granted call receives: its command scope, or none.
struct CommandGrant {
    const UrlScope* command_scope = nullptr;
};

// Decides every call of a framework or plugin command ("plugin:..."). The
// program's own commands never come here.
class PermissionAuthority {
public:
    PermissionAuthority(std::string_view application_origin, std::map<unsigned, UrlScope> command_scopes);

    // Granted only for a key of the resolved table, called from a window whose
    // label matches the grant's pattern, by a document of the application's
    // origin. Refusals: "Command <key> not allowed by ACL", or "Command <key>
    // not found" when no plugin of the program has that command.
    Result<CommandGrant> check(std::string_view key, std::string_view window_label, std::string_view origin) const;

private:
    bool is_application_origin(std::string_view origin) const;

    ParsedUri application_origin_;
    std::map<unsigned, UrlScope> command_scopes_;
};

// Names routed to the authority rather than to the program's own handler.
bool is_framework_command(std::string_view name);

// The authority with the compiled-in tables and the open-URL scope.
PermissionAuthority build_permission_authority();

} // namespace quillmar::context
