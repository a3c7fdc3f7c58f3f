#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillmar::context {

// An absolute URI (RFC 3986) taken apart and normalised: the scheme is lower
// case, percent-encoded unreserved characters are decoded and the others
// written in upper case, spaces, control characters and non-ASCII bytes are
// percent-encoded, and the dot segments of the path are removed. For http
// and https an omitted port is the scheme's default and an empty path "/".
struct ParsedUri {
    std::string scheme;
    std::string host;      // empty when there is none; an IP literal without its brackets
    std::string userinfo;  // empty when there is none
    int port = -1;         // -1 when none is written and the scheme has no default
    std::string text;      // the URI written back, without a default port
};

// Nothing when the text is not an absolute URI.
std::optional<ParsedUri> parse_uri(std::string_view text);

// An absolute URI of the https scheme with a host.
bool is_https_url(std::string_view text);

} // namespace quillmar::context
