// The table compiled into the program against the built web application's files.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "context/asset_origin.h"
#include "context/embedded_asset_table.h"
#include "support/temp_dir.h"

namespace quillmar::context {
namespace {

namespace fs = std::filesystem;

const fs::path dist = QUILLMAR_WEB_DIST;

TEST(CompiledAssetsTest, EveryEntryRoundTripsToItsFile) {
    std::set<std::string> files;
    for (const auto& item : fs::recursive_directory_iterator(dist)) {
        // Builds each name in the form of a table key: a leading slash and forward slashes, so the
        // file assets/a.js under the build folder becomes /assets/a.js. Folders are skipped
        // because they have no entry of their own.
        if (item.is_regular_file()) files.insert("/" + item.path().lexically_relative(dist).generic_string());
    }

    std::set<std::string> keys;
    for (const AssetEntry& entry : compiled_asset_table().iterate()) {
        keys.emplace(entry.key);
        Result<std::optional<std::string>> plain = compiled_asset_table().get(entry.key);
        ASSERT_TRUE(plain) << plain.error();
        ASSERT_TRUE(plain.value().has_value()) << entry.key;
        // The key's leading slash must go before the join: a path that starts with a slash is
        // absolute, and joining it would replace the build folder instead of extending it.
        EXPECT_EQ(*plain.value(), quillmar::testing::read_file(dist / std::string(entry.key.substr(1))))
            << entry.key;
    }
    // Comparing whole sets works in both directions: it catches a built file that was not compiled
    // in as well as an entry whose file no longer exists.
    EXPECT_EQ(keys, files);
    EXPECT_TRUE(keys.contains("/index.html"));
}

TEST(CompiledAssetsTest, KeysAreSortedSoLookupFindsEachOne) {
    auto entries = compiled_asset_table().iterate();
    // The keys are compared byte by byte, so /assets/a.js comes before /index.html. Equal
    // neighbours also count as sorted.
    EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end(),
                               [](const AssetEntry& a, const AssetEntry& b) { return a.key < b.key; }));
}

TEST(CompiledAssetsTest, OriginServesTheBuiltShellAndScripts) {
    Result<OriginResponse> root = serve_origin_path("/");
    ASSERT_TRUE(root) << root.error();
    EXPECT_EQ(root.value().body, quillmar::testing::read_file(dist / "index.html"));
    EXPECT_EQ(root.value().content_type, "text/html");

    for (const AssetEntry& entry : compiled_asset_table().iterate()) {
        // Script names carry a build hash, so the scripts are picked by folder and ending rather
        // than listed here.
        if (!entry.key.starts_with("/assets/") || !entry.key.ends_with(".js")) continue;
        Result<OriginResponse> script = serve_origin_path(entry.key);
        ASSERT_TRUE(script) << script.error();
        EXPECT_EQ(script.value().content_type, "text/javascript") << entry.key;
    }

    Result<OriginResponse> logo = serve_origin_path("/logo.svg");
    ASSERT_TRUE(logo) << logo.error();
    EXPECT_EQ(logo.value().content_type, "image/svg+xml");
}

TEST(CompiledAssetsTest, OriginServesTheApiReferenceWithAndWithoutItsExtension) {
    const std::string page = quillmar::testing::read_file(dist / "docs" / "api-reference.html");
    // Pins what the page is. Comparing the served body with the file alone would also pass if the
    // build had put some other page there.
    ASSERT_NE(page.find("<title>Quillmar Integration API</title>"), std::string::npos);
    // The path without an extension has no entry of its own and must arrive at the same page
    // through the .html fallback, with the same type.
    for (const char* path : {"/docs/api-reference.html", "/docs/api-reference"}) {
        Result<OriginResponse> served = serve_origin_path(path);
        ASSERT_TRUE(served) << served.error();
        EXPECT_EQ(served.value().body, page) << path;
        EXPECT_EQ(served.value().content_type, "text/html") << path;
    }
}

} // namespace
} // namespace quillmar::context
