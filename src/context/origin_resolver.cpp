/*
 * Maps a request path to a web asset and its content type. The path is normalised once, then tried
 * under up to four names, and the first hit is the answer. One template serves both the plain
 * table and the cache, since it needs only their get().
 */
#include "context/origin_resolver.h"

#include <array>
#include <optional>

#include "common/utf8.h"
#include "context/content_type.h"

namespace quillmar::context {
namespace {

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// An escape that cannot be decoded stays as it is.
std::string percent_decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The bounds test comes first so that both digits can be read. "%2F" gives 2 * 16 + 15 =
        // 47, which is "/".
        if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 && hex_value(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

} // namespace

std::string origin_relative_path(std::string_view request_path) {
    // One slash goes before decoding and one after it, so "/docs/" becomes "docs".
    if (request_path.ends_with('/')) request_path.remove_suffix(1);
    std::string path = to_display_text(percent_decode(request_path));
    if (path.starts_with('/')) path.erase(0, 1);
    if (path.empty()) return "index.html";
    return path;
}

std::string origin_asset_key(std::string_view relative_path) {
    // "/" is the only separator here, so joining the parts again with "/"
    // gives the path back unchanged.
    return "/" + std::string(relative_path);
}

namespace {

template <typename Assets>
Result<OriginResponse> resolve_from(Assets& assets, std::string_view request_path) {
    std::string path = origin_relative_path(request_path);
    // The last name gives unknown paths the page shell, so the error after the loop is reached
    // only when the shell itself is absent.
    const std::array<std::string, 4> candidates = {path, path + ".html", path + "/index.html", "index.html"};
    for (const std::string& candidate : candidates) {
        // A read failure ends the lookup here; only a missing asset leads on to the next name.
        std::optional<std::string> body = TRY(assets.get(origin_asset_key(candidate)));
        if (body) {
            // The type is worked out from the requested path, not from the candidate that matched,
            // and before the body is moved away.
            std::string content_type(origin_content_type(path, *body));
            return OriginResponse{std::move(*body), std::move(content_type)};
        }
    }
    return make_error("asset not found: " + path);
}

} // namespace

Result<OriginResponse> resolve_origin_request(const EmbeddedAssetTable& table, std::string_view request_path) {
    return resolve_from(table, request_path);
}

Result<OriginResponse> resolve_origin_request(AssetCache& cache, std::string_view request_path) {
    return resolve_from(cache, request_path);
}

} // namespace quillmar::context
