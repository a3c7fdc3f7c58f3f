/*
 * Looks up a web asset by binary search and decompresses it on demand.
 */
#include "context/embedded_asset_table.h"

#include <algorithm>

#include "context/brotli_codec.h"

namespace quillmar::context {

Result<std::optional<std::string>> EmbeddedAssetTable::get(std::string_view key) const {
    auto found = std::lower_bound(entries_.begin(), entries_.end(), key,
                                  [](const AssetEntry& entry, std::string_view k) { return entry.key < k; });
    // A missing key is a success holding nothing, which lets a caller try another path; an error
    // means the entry exists but its stream did not decompress.
    if (found == entries_.end() || found->key != key) return std::optional<std::string>();
    Result<std::string> bytes = brotli_decompress(found->value);
    if (!bytes) return make_error("The embedded asset " + std::string(key) + " is unreadable: " + bytes.error());
    return std::optional<std::string>(std::move(bytes).value());
}

} // namespace quillmar::context
