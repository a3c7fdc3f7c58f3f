/*
 * Serves assets from a list ordered by last use, found through an index of iterators into it, and
 * turns to the table on a miss. List, index and byte total change together under one mutex.
 */
#include "context/asset_cache.h"

namespace quillmar::context {

Result<std::optional<std::string>> AssetCache::get(std::string_view key) {
    {
        std::lock_guard hold(mutex_);
        auto found = index_.find(key);
        if (found != index_.end()) {
            // splice relinks the node without moving it, so the iterator in index_ stays valid.
            kept_.splice(kept_.begin(), kept_, found->second);
            return std::optional<std::string>(found->second->second);
        }
    }
    // Decompressed outside the lock: other requests need not wait for it.
    auto bytes = table_.get(key);
    if (bytes && bytes.value()) keep(key, *bytes.value());
    return bytes;
}

void AssetCache::keep(std::string_view key, const std::string& bytes) {
    if (bytes.size() > bound_) return;
    std::lock_guard hold(mutex_);
    if (index_.count(key) != 0) return; // another request kept it meanwhile
    // With a bound of 10 and sizes 6 and 3 kept, adding 4 drops only the older 3, as 6 + 4 fits.
    while (kept_bytes_ + bytes.size() > bound_) {
        kept_bytes_ -= kept_.back().second.size();
        // The index key is a view into the node's string, so it must go before the node does.
        index_.erase(kept_.back().first);
        kept_.pop_back();
    }
    kept_.emplace_front(std::string(key), bytes);
    index_.emplace(kept_.front().first, kept_.begin());
    kept_bytes_ += bytes.size();
}

std::size_t AssetCache::kept_bytes() const {
    std::lock_guard hold(mutex_);
    return kept_bytes_;
}

} // namespace quillmar::context
