#pragma once

#include <string>
#include <string_view>

#include "common/result.h"

namespace quillmar::context {

struct OriginResponse {
    std::string body;         // the decompressed asset
    std::string content_type; // sniffed from the body, else from the extension
};

// Answers one request path of the page's origin from the compiled-in assets.
// Every path that names no file receives the page shell (index.html).
Result<OriginResponse> serve_origin_path(std::string_view request_path);

} // namespace quillmar::context
