/*
 * Answers a request path by resolving it against the compiled-in asset table.
 */
#include "context/asset_origin.h"

#include "context/origin_resolver.h"

namespace quillmar::context {

Result<OriginResponse> serve_origin_path(std::string_view request_path) {
    return resolve_origin_request(compiled_asset_table(), request_path);
}

} // namespace quillmar::context
