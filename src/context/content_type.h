#pragma once

#include <optional>
#include <string_view>

namespace quillmar::context {

// The type that a body's first bytes reveal, or nothing for bytes of no known
// kind (plain text, scripts, stylesheets and JSON among them).
std::optional<std::string_view> sniff_content_type(std::string_view body);

// The type for a path's extension: the text after its last ".", or the whole
// path when it holds none. Unknown extensions are served as "text/html".
std::string_view content_type_for_extension(std::string_view path);

// The type served for `path` (the request path without its leading "/"):
// sniffed from the body unless the path names an SVG image, else taken from
// the extension.
std::string_view origin_content_type(std::string_view path, std::string_view body);

} // namespace quillmar::context
