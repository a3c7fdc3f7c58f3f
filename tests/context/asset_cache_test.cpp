/*
 * Checks a cache in front of an asset table: what it serves and how many bytes it keeps within its
 * bound. kept_bytes() is read between requests to show what each one added or pushed out. Missing
 * and damaged entries must be answered as the table answers them, and the last test reads from
 * several threads at once.
 */
#include "context/asset_cache.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "context/test_asset_table.h"

namespace quillmar::context {
namespace {

TEST(AssetCacheTest, KeepsWhatWasServedWithinItsBound) {
    testing::TestAssetTable files({{"/a.js", std::string(400, 'a')}, {"/b.js", std::string(400, 'b')},
                                   {"/c.js", std::string(300, 'c')}, {"/huge.js", std::string(2000, 'h')}});
    AssetCache cache(files.table(), 1000);
    EXPECT_EQ(cache.kept_bytes(), 0u);

    EXPECT_EQ(cache.get("/a.js").value(), std::string(400, 'a'));
    EXPECT_EQ(cache.kept_bytes(), 400u);
    EXPECT_EQ(cache.get("/a.js").value(), std::string(400, 'a'));
    // Serving the same asset again does not count it twice.
    EXPECT_EQ(cache.kept_bytes(), 400u);

    // Larger than the whole bound: served, never kept.
    EXPECT_EQ(cache.get("/huge.js").value(), std::string(2000, 'h'));
    EXPECT_EQ(cache.kept_bytes(), 400u);

    EXPECT_EQ(cache.get("/b.js").value(), std::string(400, 'b'));
    EXPECT_EQ(cache.kept_bytes(), 800u);
    // The least recently served goes first.
    cache.get("/a.js");
    EXPECT_EQ(cache.get("/c.js").value(), std::string(300, 'c'));
    // 400 + 400 + 300 would be 1100, over the bound of 1000; dropping one entry of 400 leaves 700.
    EXPECT_EQ(cache.kept_bytes(), 700u);
    EXPECT_LE(cache.kept_bytes(), 1000u);
}

TEST(AssetCacheTest, AnswersLikeTheTableForMissingAndDamagedEntries) {
    testing::TestAssetTable files({{std::string("/a.js"), std::string("a")}});
    files.add_raw("/broken.js", "not brotli");
    AssetCache cache(files.table());
    auto missing = cache.get("/none.js");
    ASSERT_TRUE(missing.ok());
    // A missing file is a success without a value, while a damaged one is an error.
    EXPECT_FALSE(missing.value().has_value());
    auto broken = cache.get("/broken.js");
    ASSERT_FALSE(broken.ok());
    EXPECT_EQ(broken.error(), files.table().get("/broken.js").error());
    EXPECT_EQ(cache.kept_bytes(), 0u);
}

TEST(AssetCacheTest, ServesManyThreadsAtOnce) {
    testing::TestAssetTable files({{"/a.js", std::string(1000, 'a')}, {"/b.js", std::string(1000, 'b')}});
    AssetCache cache(files.table(), 1500);
    std::vector<std::thread> readers;
    for (int i = 0; i < 8; ++i) {
        readers.emplace_back([&, i] {
            for (int n = 0; n < 200; ++n) {
                // Even and odd threads start on different files and then alternate, so requests
                // for both are mixed throughout.
                const bool a = (n + i) % 2 == 0;
                EXPECT_EQ(cache.get(a ? "/a.js" : "/b.js").value(), std::string(1000, a ? 'a' : 'b'));
            }
        });
    }
    for (auto& reader : readers) reader.join();
    // Both files together would need 2000 bytes, over the bound of 1500, so exactly one is left
    // once the readers have ended.
    EXPECT_EQ(cache.kept_bytes(), 1000u);
}

} // namespace
} // namespace quillmar::context
