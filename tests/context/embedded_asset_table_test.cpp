/*
 * Checks the Brotli codec and the asset table built on it. The codec tests compress and decompress
 * strings directly and then damage a stream in several ways. The table tests share a fixture of
 * three small assets: lookup by key returns decompressed text, while iteration yields the stored
 * compressed bytes.
 */
#include "context/embedded_asset_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/brotli_codec.h"
#include "context/test_asset_table.h"

namespace quillmar::context {
namespace {

TEST(BrotliCodecTest, RoundTripsTextBinaryAndEmptyBytes) {
    std::string binary;
    // Since 7919 is odd, each run of 256 steps produces all 256 byte values once, zero included,
    // so the round trip cannot depend on text or on a terminator.
    for (int i = 0; i < 70000; ++i) binary.push_back(static_cast<char>((i * 7919) % 256));
    for (const std::string& plain : {std::string(), std::string("<!DOCTYPE html>"), binary}) {
        Result<std::string> stream = brotli_compress(plain);
        ASSERT_TRUE(stream) << stream.error();
        Result<std::string> back = brotli_decompress(stream.value());
        ASSERT_TRUE(back) << back.error();
        EXPECT_EQ(back.value(), plain);
    }
}

// Each kind of damage starts from a stream that is otherwise complete, so a missing last byte and
// one extra byte are told apart by their messages.
TEST(BrotliCodecTest, RefusesDamagedTruncatedAndOverlongStreams) {
    std::string stream = brotli_compress(std::string(5000, 'q') + "uillmar").value();

    Result<std::string> truncated = brotli_decompress(stream.substr(0, stream.size() - 1));
    ASSERT_FALSE(truncated);
    EXPECT_EQ(truncated.error(), "invalid brotli stream: it ends early");

    Result<std::string> overlong = brotli_decompress(stream + "x");
    ASSERT_FALSE(overlong);
    EXPECT_EQ(overlong.error(), "invalid brotli stream: extra bytes after its end");

    Result<std::string> damaged = brotli_decompress("\xFF\xFF\xFF\xFF");
    ASSERT_FALSE(damaged);
    // Only the prefix is compared, as the rest depends on the decoder's own wording.
    EXPECT_THAT(damaged.error(), ::testing::StartsWith("invalid brotli stream: "));
}

class EmbeddedAssetTableTest : public ::testing::Test {
protected:
    // The assets are given out of key order on purpose: iteration below must return
    // /assets/index-a.js first.
    testing::TestAssetTable assets{{
        {"/index.html", "shell"},
        {"/assets/index-a.js", "bundle"},
        {"/logo.svg", "logo"},
    }};
};

TEST_F(EmbeddedAssetTableTest, GetDecompressesTheExactKey) {
    Result<std::optional<std::string>> found = assets.table().get("/assets/index-a.js");
    ASSERT_TRUE(found) << found.error();
    EXPECT_EQ(found.value(), "bundle");
}

// A missing key is a success holding an empty optional, not an error. Lookup is exact: case, the
// leading slash, the extension and a trailing slash all matter, and any fallback is left to the
// caller.
TEST_F(EmbeddedAssetTableTest, GetFindsNothingForNearKeys) {
    for (const char* key : {"/Index.html", "index.html", "/index", "/index.html/", "/assets/", "", "/zzz"}) {
        Result<std::optional<std::string>> found = assets.table().get(key);
        ASSERT_TRUE(found) << found.error();
        EXPECT_FALSE(found.value().has_value()) << key;
    }
}

TEST_F(EmbeddedAssetTableTest, IterateYieldsCompressedEntriesInKeyOrder) {
    std::vector<std::string> keys;
    for (const AssetEntry& entry : assets.table().iterate()) {
        keys.emplace_back(entry.key);
        // Ties the two access paths together: the value seen in iteration, once decompressed,
        // equals what get returns for that key.
        EXPECT_EQ(brotli_decompress(entry.value).value(), assets.table().get(entry.key).value().value());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"/assets/index-a.js", "/index.html", "/logo.svg"}));
    EXPECT_TRUE(assets.table().content_security_hashes("/index.html").empty());
}

} // namespace
} // namespace quillmar::context
