/*
 * Checks how a request path becomes an answer from the embedded assets. The path is first
 * normalised to a relative one, then turned into a table key, and the resolver tries that key, the
 * .html and index.html fallbacks and finally the shell. The tests follow the same steps: two cover
 * the path and key functions alone, then a table of requests runs against a small in-memory asset
 * table. The last ones cover a table without a shell and an entry that cannot be decompressed.
 */
#include "context/origin_resolver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "context/test_asset_table.h"

namespace quillmar::context {
namespace {

struct PathCase {
    std::string name;
    std::string request_path;
    std::string expected;
};

// Prints the row's name on failure, so escapes and odd bytes in the paths do not clutter the
// report.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class OriginRelativePathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(OriginRelativePathTest, NormalisesTheRequestPath) {
    EXPECT_EQ(origin_relative_path(GetParam().request_path), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, OriginRelativePathTest,
    ::testing::Values(PathCase{"Root", "/", "index.html"},
                      PathCase{"Empty", "", "index.html"},
                      PathCase{"Plain", "/sales/pos", "sales/pos"},
                      PathCase{"OneTrailingSlash", "/sales/pos/", "sales/pos"},
                      PathCase{"OnlyOneTrailingSlash", "/sales/pos//", "sales/pos/"},
                      PathCase{"OnlyOneLeadingSlash", "//index.html", "/index.html"},
                      PathCase{"EncodedSlash", "/assets%2Findex-D5EqAN60.js", "assets/index-D5EqAN60.js"},
                      PathCase{"EncodedLeadingSlash", "%2Flogo.svg", "logo.svg"},
                      PathCase{"TrailingSlashBeforeDecoding", "/sales/pos%2F", "sales/pos/"},
                      PathCase{"Utf8", "/caf%C3%A9", "caf\xC3\xA9"},
                      PathCase{"InvalidUtf8Replaced", "/a%FFb", "a\xEF\xBF\xBD" "b"},
                      PathCase{"BadEscapesKept", "/100%25%zz%4", "100%%zz%4"},
                      PathCase{"LowerCaseHex", "/a%2fb", "a/b"},
                      PathCase{"DotsKept", "/assets/../index.html", "assets/../index.html"}),
    [](const auto& info) { return info.param.name; });

// Dot segments stay in the key, so assets/../index.html is looked up literally instead of being
// folded into /index.html.
TEST(OriginAssetKeyTest, PrefixesOneSlashAndResolvesNoPart) {
    EXPECT_EQ(origin_asset_key("index.html"), "/index.html");
    EXPECT_EQ(origin_asset_key("assets/./a.js"), "/assets/./a.js");
    EXPECT_EQ(origin_asset_key("assets/../index.html"), "/assets/../index.html");
}

// Starts with a doctype, so it is recognised as HTML even when it answers a path ending in .js.
const std::string shell = "<!DOCTYPE html>\n<html lang=\"en\"><body><div id=\"root\"></div></body></html>\n";
const std::string bundle = "import{a}from\"./core-x.js\";a();\n";

struct RequestCase {
    std::string name;
    std::string request_path;
    std::string body;
    std::string content_type;
};

void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.name; }

// GoogleTest builds a new fixture for each row, so no request sees a table changed by another.
class ResolveOriginRequestTest : public ::testing::TestWithParam<RequestCase> {
protected:
    // Both /help.html and /help/index.html exist so that the order of the fallbacks can be seen,
    // while /guide has just the folder form.
    testing::TestAssetTable assets{{
        {"/index.html", shell},
        {"/assets/index-D5EqAN60.js", bundle},
        {"/logo.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>"},
        {"/manifest.webmanifest", "{\"name\":\"Quillmar Business Solution\"}"},
        {"/staticwebapp.config.json", "{\"navigationFallback\":{}}"},
        {"/sounds/README.md", "# Notification sound\n"},
        {"/docs/api-reference.html", "<!DOCTYPE html><title>Quillmar Integration API</title>"},
        {"/help.html", "help page"},
        {"/help/index.html", "help folder"},
        {"/guide/index.html", "guide folder"},
    }};
};

// A path that matches nothing is still a success here, because the table has a shell to answer
// with.
TEST_P(ResolveOriginRequestTest, AnswersFromTheTable) {
    const RequestCase& c = GetParam();
    Result<OriginResponse> response = resolve_origin_request(assets.table(), c.request_path);
    ASSERT_TRUE(response) << response.error();
    EXPECT_EQ(response.value().body, c.body);
    EXPECT_EQ(response.value().content_type, c.content_type);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ResolveOriginRequestTest,
    ::testing::Values(
        RequestCase{"Root", "/", shell, "text/html"},
        RequestCase{"EmptyPath", "", shell, "text/html"},
        RequestCase{"ShellByName", "/index.html", shell, "text/html"},
        RequestCase{"ClientRoute", "/sales/pos", shell, "text/html"},
        RequestCase{"ClientRouteTrailingSlash", "/sales/pos/", shell, "text/html"},
        RequestCase{"MainBundle", "/assets/index-D5EqAN60.js", bundle, "text/javascript"},
        RequestCase{"EncodedSlash", "/assets%2Findex-D5EqAN60.js", bundle, "text/javascript"},
        RequestCase{"MissingScript", "/assets/missing.js", shell, "text/html"},
        RequestCase{"Logo", "/logo.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>", "image/svg+xml"},
        RequestCase{"Manifest", "/manifest.webmanifest", "{\"name\":\"Quillmar Business Solution\"}", "text/html"},
        RequestCase{"StaticWebAppConfig", "/staticwebapp.config.json", "{\"navigationFallback\":{}}",
                    "application/json"},
        RequestCase{"SoundNote", "/sounds/README.md", "# Notification sound\n", "text/html"},
        RequestCase{"MissingSound", "/sounds/notification.mp3", shell, "text/html"},
        RequestCase{"HtmlFallback", "/docs/api-reference",
                    "<!DOCTYPE html><title>Quillmar Integration API</title>", "text/html"},
        RequestCase{"HtmlFallbackBeforeIndexFallback", "/help", "help page", "text/html"},
        RequestCase{"IndexFallback", "/guide", "guide folder", "text/html"},
        RequestCase{"IndexFallbackTrailingSlash", "/guide/", "guide folder", "text/html"},
        RequestCase{"NoDotDotResolution", "/assets/../index.html", shell, "text/html"},
        RequestCase{"DoubleLeadingSlash", "//index.html", shell, "text/html"},
        RequestCase{"MissingSvgKeepsSvgType", "/missing.svg", shell, "image/svg+xml"},
        RequestCase{"KeysAreCaseSensitive", "/LOGO.SVG", shell, "text/html"}),
    [](const auto& info) { return info.param.name; });

// The shell is the last fallback, so without it the request fails. The message names the relative
// path, without the leading slash.
TEST(ResolveOriginRequestFailureTest, TableWithoutShellFindsNothing) {
    testing::TestAssetTable assets{{{"/logo.svg", "<svg/>"}}};
    Result<OriginResponse> response = resolve_origin_request(assets.table(), "/sales/pos");
    ASSERT_FALSE(response);
    EXPECT_EQ(response.error(), "asset not found: sales/pos");
}

// The fallbacks are for missing keys only. An entry that exists but cannot be read must be
// reported, or the page would receive HTML in place of its script with no sign of the cause.
TEST(ResolveOriginRequestFailureTest, DamagedEntryIsAnErrorNotTheShell) {
    testing::TestAssetTable assets{{{"/index.html", shell}}};
    // Stores the bytes as they are, without compressing them, so the lookup succeeds and the
    // decompression fails.
    assets.add_raw("/broken.js", "not brotli at all");
    Result<OriginResponse> response = resolve_origin_request(assets.table(), "/broken.js");
    ASSERT_FALSE(response);
    EXPECT_THAT(response.error(), ::testing::StartsWith("The embedded asset /broken.js is unreadable: invalid brotli stream"));
}

} // namespace
} // namespace quillmar::context
