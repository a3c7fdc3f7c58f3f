#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/result.h"

namespace quillmar::context {

// One file of the web application: its URL path (always beginning with "/")
// and its bytes as one complete brotli stream.
struct AssetEntry {
    std::string_view key;
    std::string_view value;
};

// The web application's files, compiled into the program. Immutable and free
// of shared state, so any thread may read it at any time.
class EmbeddedAssetTable {
public:
    // `entries` must be sorted by key in byte order and outlive the table.
    explicit constexpr EmbeddedAssetTable(std::span<const AssetEntry> entries) : entries_(entries) {}

    // The decompressed bytes of the entry whose key equals `key` exactly, or
    // nothing. Every call decompresses again.
    Result<std::optional<std::string>> get(std::string_view key) const;

    // Every entry with its compressed bytes, in key order.
    std::span<const AssetEntry> iterate() const { return entries_; }

    // The hashes to add to a page's content-security policy: none, since the
    // origin carries no policy.
    std::span<const std::string_view> content_security_hashes(std::string_view /*page_path*/) const {
        return {};
    }

private:
    std::span<const AssetEntry> entries_;
};

// The table built from the web application when the program was compiled.
const EmbeddedAssetTable& compiled_asset_table();

} // namespace quillmar::context
