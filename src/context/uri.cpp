#include "context/uri.h"

#include <glib.h>

namespace quillmar::context {

std::optional<ParsedUri> parse_uri(std::string_view text) {
    std::string owned(text);
    GUri* uri = g_uri_parse(owned.c_str(), static_cast<GUriFlags>(G_URI_FLAGS_ENCODED | G_URI_FLAGS_SCHEME_NORMALIZE), nullptr);
    if (uri == nullptr) return std::nullopt;

    auto copy = [](const char* part) { return part ? std::string(part) : std::string(); };
    ParsedUri parsed;
    parsed.scheme = copy(g_uri_get_scheme(uri));
    parsed.host = copy(g_uri_get_host(uri));
    parsed.userinfo = copy(g_uri_get_userinfo(uri));
    parsed.port = g_uri_get_port(uri);
    char* written = g_uri_to_string(uri);
    parsed.text = written;
    g_free(written);
    g_uri_unref(uri);
    return parsed;
}

bool is_https_url(std::string_view text) {
    auto parsed = parse_uri(text);
    return parsed && parsed->scheme == "https" && !parsed->host.empty();
}

} // namespace quillmar::context
