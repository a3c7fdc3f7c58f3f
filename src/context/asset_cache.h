#pragma once

#include <cstddef>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "common/result.h"
#include "context/embedded_asset_table.h"

namespace quillmar::context {

// Decompressed assets kept once served, so a page's files are decompressed
// once a start instead of on every request. What is kept stays within a
// byte bound: the least recently served asset goes first, and one larger
// than the bound is served but never kept. Any thread may use it.
class AssetCache {
public:
    static constexpr std::size_t kDefaultBoundBytes = 32 * 1024 * 1024;

    explicit AssetCache(const EmbeddedAssetTable& table, std::size_t bound_bytes = kDefaultBoundBytes)
        : table_(table), bound_(bound_bytes) {}

    // As EmbeddedAssetTable::get.
    Result<std::optional<std::string>> get(std::string_view key);

    std::size_t kept_bytes() const;

private:
    using Kept = std::list<std::pair<std::string, std::string>>; // most recently served first

    void keep(std::string_view key, const std::string& bytes);

    const EmbeddedAssetTable& table_;
    const std::size_t bound_;
    mutable std::mutex mutex_;
    Kept kept_;
    std::unordered_map<std::string_view, Kept::iterator> index_;
    std::size_t kept_bytes_ = 0;
};

} // namespace quillmar::context
