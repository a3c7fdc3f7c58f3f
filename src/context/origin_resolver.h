#pragma once

#include <string>
#include <string_view>

#include "common/result.h"
#include "context/asset_cache.h"
#include "context/asset_origin.h"
#include "context/embedded_asset_table.h"

namespace quillmar::context {

// The request path as the lookup sees it: one trailing "/" removed,
// percent-decoded (ill-formed UTF-8 replaced), one leading "/" removed, and
// "index.html" for what is then empty.
std::string origin_relative_path(std::string_view request_path);

// The table key of a relative path. Parts such as "." and ".." are kept as
// they are, never resolved, so no key outside the table can be formed.
std::string origin_asset_key(std::string_view relative_path);

// Answers a request path from `table`: the path itself, then with ".html",
// then with "/index.html", then the page shell "index.html".
Result<OriginResponse> resolve_origin_request(const EmbeddedAssetTable& table, std::string_view request_path);
// The same, through the decompressed assets kept once served.
Result<OriginResponse> resolve_origin_request(AssetCache& cache, std::string_view request_path);

} // namespace quillmar::context
