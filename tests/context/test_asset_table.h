#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "context/brotli_codec.h"
#include "context/embedded_asset_table.h"

namespace quillmar::context::testing {

// An asset table over files given in plain text, compressed the way the
// build step compresses them.
class TestAssetTable {
public:
    explicit TestAssetTable(std::vector<std::pair<std::string, std::string>> plain_files) {
        for (auto& [key, plain] : plain_files) files_.emplace_back(key, brotli_compress(plain).value());
        sort_and_index();
    }

    // Adds an entry whose stored bytes are `raw`, as they are.
    void add_raw(std::string key, std::string raw) {
        files_.emplace_back(std::move(key), std::move(raw));
        sort_and_index();
    }

    const EmbeddedAssetTable& table() const { return table_; }

private:
    void sort_and_index() {
        std::sort(files_.begin(), files_.end());
        entries_.clear();
        for (const auto& [key, stored] : files_) entries_.push_back(AssetEntry{key, stored});
        table_ = EmbeddedAssetTable(entries_);
    }

    std::vector<std::pair<std::string, std::string>> files_;
    std::vector<AssetEntry> entries_;
    EmbeddedAssetTable table_{{}};
};

} // namespace quillmar::context::testing
