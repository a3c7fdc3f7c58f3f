/*
 * Chooses the content type of a served body. origin_content_type tries the leading bytes first,
 * looking for markup, then fixed signatures, then RIFF containers, and falls back to the path's
 * extension. The views returned point to string literals, so they do not depend on the body or
 * path passed in.
 */
#include "context/content_type.h"

#include <array>
#include <utility>

namespace quillmar::context {
namespace {

using Pair = std::pair<std::string_view, std::string_view>;

bool is_html_whitespace(char c) {
    return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

char ascii_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Folds only text, so upper_prefix must already be in upper case.
bool starts_with_ignoring_case(std::string_view text, std::string_view upper_prefix) {
    if (text.size() < upper_prefix.size()) return false;
    for (size_t i = 0; i < upper_prefix.size(); ++i) {
        if (ascii_upper(text[i]) != upper_prefix[i]) return false;
    }
    return true;
}

bool is_html(std::string_view text) {
    static constexpr std::array<std::string_view, 17> tags = {
        "<!DOCTYPE HTML", "<HTML", "<HEAD", "<SCRIPT", "<IFRAME", "<H1", "<DIV", "<FONT", "<TABLE",
        "<A",             "<STYLE", "<TITLE", "<B",     "<BODY",   "<BR", "<P",   "<!--"};
    for (std::string_view tag : tags) {
        // The tag must be followed by ">" or a space, so "<b>" matches "<B" but "<blockquote>"
        // does not, and a body that ends right after the tag name is not HTML.
        if (starts_with_ignoring_case(text, tag) && text.size() > tag.size() &&
            (text[tag.size()] == '>' || text[tag.size()] == ' ')) {
            return true;
        }
    }
    return false;
}

// Signatures of the common non-text formats, matched at the body's start.
constexpr std::array<Pair, 16> signatures = {{
    {"%PDF-", "application/pdf"},
    {"%!PS-Adobe-", "application/postscript"},
    {"#!", "application/x-sh"},
    {"\x89PNG\r\n\x1A\n", "image/png"},
    {"\xFF\xD8\xFF", "image/jpeg"},
    {"GIF87a", "image/gif"},
    {"GIF89a", "image/gif"},
    {"BM", "image/bmp"},
    {std::string_view("\x00\x00\x01\x00", 4), "image/x-icon"},
    {"OggS", "application/ogg"},
    {"ID3", "audio/mpeg"},
    {"\x1A\x45\xDF\xA3", "video/webm"},
    {"\x1F\x8B\x08", "application/x-gzip"},
    {"PK\x03\x04", "application/zip"},
    {"wOFF", "font/woff"},
    {"wOF2", "font/woff2"},
}};

bool is_riff_of(std::string_view body, std::string_view form) {
    // Bytes 4 to 7 hold the chunk size and are not compared. The length check comes first because
    // substr(8, 4) throws on a body shorter than 8 bytes.
    return body.size() >= 12 && body.substr(0, 4) == "RIFF" && body.substr(8, 4) == form;
}

} // namespace

std::optional<std::string_view> sniff_content_type(std::string_view body) {
    // Leading whitespace is skipped in this view only, for the HTML and XML tests; the signatures
    // below are matched against the untouched body, so a space before "%PDF-" prevents a match.
    std::string_view text = body;
    while (!text.empty() && is_html_whitespace(text.front())) text.remove_prefix(1);
    if (is_html(text)) return "text/html";
    if (text.starts_with("<?xml")) return "text/xml";

    // The first match wins. A signature that contains NUL bytes needs its explicit length in the
    // table, since a view built from the bare literal would stop at the first NUL.
    for (const auto& [signature, type] : signatures) {
        if (body.starts_with(signature)) return type;
    }
    if (is_riff_of(body, "WEBP")) return "image/webp";
    if (is_riff_of(body, "WAVE")) return "audio/wave";
    if (is_riff_of(body, "AVI ")) return "video/avi";
    return std::nullopt;
}

std::string_view content_type_for_extension(std::string_view path) {
    static constexpr std::array<Pair, 16> types = {{
        {"css", "text/css"},
        {"less", "text/css"},
        {"sass", "text/css"},
        {"styl", "text/css"},
        {"csv", "text/csv"},
        {"html", "text/html"},
        {"ico", "image/vnd.microsoft.icon"},
        {"js", "text/javascript"},
        {"mjs", "text/javascript"},
        {"json", "application/json"},
        {"jsonld", "application/ld+json"},
        {"mp4", "video/mp4"},
        {"bin", "application/octet-stream"},
        {"rtf", "application/rtf"},
        {"svg", "image/svg+xml"},
        {"txt", "text/plain"},
    }};
    // "app.min.js" gives "js", while a path without a dot is compared whole, so "js" alone also
    // gives "text/javascript". The comparison is case-sensitive: "app.JS" ends up as "text/html".
    size_t dot = path.rfind('.');
    std::string_view extension = dot == std::string_view::npos ? path : path.substr(dot + 1);
    for (const auto& [known, type] : types) {
        if (known == extension) return type;
    }
    return "text/html";
}

std::string_view origin_content_type(std::string_view path, std::string_view body) {
    // An SVG often opens with "<?xml" or a comment, which sniffing would report as "text/xml" or
    // "text/html" instead of "image/svg+xml".
    if (!path.ends_with(".svg")) {
        if (std::optional<std::string_view> sniffed = sniff_content_type(body)) return *sniffed;
    }
    return content_type_for_extension(path);
}

} // namespace quillmar::context
