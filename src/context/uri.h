#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillmar::context {

// An absolute URI taken apart by GLib's parser. The scheme is lower case;
// `text` is the URI written back, with dot segments of its path removed.
struct ParsedUri {
    std::string scheme;
    std::string host;      // empty when there is none
    std::string userinfo;  // empty when there is none
    int port = -1;         // -1 when none is written
    std::string text;
};

// Nothing when the text is not an absolute URI.
std::optional<ParsedUri> parse_uri(std::string_view text);

// An absolute URI of the https scheme with a host.
bool is_https_url(std::string_view text);

} // namespace quillmar::context
