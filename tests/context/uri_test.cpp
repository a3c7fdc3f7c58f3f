/*
 * Checks how an address is taken apart into scheme, host, user info and port, and how its text is
 * written back in normal form. One table gives the expected parts and text for each address, and a
 * list holds texts that give no result. A last test covers the yes-or-no question whether an
 * address is HTTPS with a host.
 */
#include "context/uri.h"

#include <gtest/gtest.h>

namespace quillmar::context {
namespace {

// `port` is -1 when neither the text nor the scheme supplies one, and the scheme's default when
// the text leaves it out; 0 is a real port. `host` comes without the brackets of an IPv6 address,
// which `written` keeps.
struct UriCase {
    std::string name;
    std::string text;
    std::string scheme;
    std::string host;
    std::string userinfo;
    int port;
    std::string written;
};

void PrintTo(const UriCase& c, std::ostream* os) { *os << c.name; }

class ParseUriTest : public ::testing::TestWithParam<UriCase> {};

TEST_P(ParseUriTest, TakesTheUriApartAndWritesItBackNormalised) {
    const UriCase& c = GetParam();
    auto parsed = parse_uri(c.text);
    // Ends the test when there is no result, as the lines below dereference it.
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(parsed->scheme, c.scheme);
    EXPECT_EQ(parsed->host, c.host);
    EXPECT_EQ(parsed->userinfo, c.userinfo);
    EXPECT_EQ(parsed->port, c.port);
    EXPECT_EQ(parsed->text, c.written);
}

// Surplus `..` segments stop at the root: `/a/b/../../../../c` gives `/c`. Encoded dots are
// decoded first, so `/apps/cloud/%2e%2E/private` becomes `/apps/private`, but `%2f` stays encoded
// as `%2F`, since a decoded slash would split the segment. The scheme is lowered while the host
// keeps its case. An empty path becomes `/` for https, not for `quillmar-app`. Dots in the query
// are not treated as path segments.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseUriTest,
    ::testing::Values(
        UriCase{"AppOrigin", "quillmar-app://localhost/sales/pos", "quillmar-app", "localhost", "", -1,
                "quillmar-app://localhost/sales/pos"},
        UriCase{"NoPathKeptForOtherSchemes", "quillmar-app://localhost", "quillmar-app", "localhost", "", -1,
                "quillmar-app://localhost"},
        UriCase{"HttpsDefaults", "https://example.com", "https", "example.com", "", 443, "https://example.com/"},
        UriCase{"HttpDefaultPortDropped", "http://example.com:80/x", "http", "example.com", "", 80,
                "http://example.com/x"},
        UriCase{"LeadingZeroDefaultPort", "https://x.com:0443/", "https", "x.com", "", 443, "https://x.com/"},
        UriCase{"OtherPortKept", "https://example.com:8080", "https", "example.com", "", 8080,
                "https://example.com:8080/"},
        UriCase{"EmptyPort", "https://example.com:/a", "https", "example.com", "", 443, "https://example.com/a"},
        UriCase{"PortZero", "quillmar-app://localhost:0/", "quillmar-app", "localhost", "", 0,
                "quillmar-app://localhost:0/"},
        UriCase{"SchemeLowered", "HTTPS://Example.COM:443/a/./b/../c?q=1 2#frag ment", "https", "Example.COM", "",
                443, "https://Example.COM/a/c?q=1%202#frag%20ment"},
        UriCase{"UserInfo", "https://evil@updates.example/apps/cloud/x", "https", "updates.example", "evil", 443,
                "https://evil@updates.example/apps/cloud/x"},
        UriCase{"Ipv6", "https://[::1]:8080/x", "https", "::1", "", 8080, "https://[::1]:8080/x"},
        UriCase{"DotSegmentsAboveTheRoot", "https://x.com/a/b/../../../../c", "https", "x.com", "", 443,
                "https://x.com/c"},
        UriCase{"TrailingDot", "https://x.com/a/.", "https", "x.com", "", 443, "https://x.com/a/"},
        UriCase{"EncodedDotsAreDots", "https://x.com/apps/cloud/%2e%2E/private", "https", "x.com", "", 443,
                "https://x.com/apps/private"},
        UriCase{"EncodingsUpperCased", "https://x.com/%7e%e2%82%ac%2f", "https", "x.com", "", 443,
                "https://x.com/~%E2%82%AC%2F"},
        UriCase{"NonAsciiAndControlsEncoded", "https://x.com/\xC3\xA9\ta", "https", "x.com", "", 443,
                "https://x.com/%C3%A9%09a"},
        UriCase{"BackslashKeptForTheCheck", "https://x.com/a/..\\..\\b", "https", "x.com", "", 443,
                "https://x.com/a/..\\..\\b"},
        UriCase{"NoAuthority", "mailto:support@example.com", "mailto", "", "", -1, "mailto:support@example.com"},
        UriCase{"NoAuthorityDotSegments", "file:/a/../b", "file", "", "", -1, "file:/b"},
        UriCase{"EmptyAuthority", "file:///etc/passwd", "file", "", "", -1, "file:///etc/passwd"},
        UriCase{"QueryAndFragmentNotPath", "https://x.com?a=%2e&b=../..#%2e", "https", "x.com", "", 443,
                "https://x.com/?a=.&b=../..#."}),
    [](const auto& info) { return info.param.name; });

TEST(ParseUriTest, RefusesWhatIsNoAbsoluteUri) {
    for (const char* text : {"", "apps/cloud/x.exe", "//example.com/x", "1http://x", ":foo", " https://x.com/",
                             "https://example.com:99999", "https://example.com:abc/", "https://[::1/x",
                             "https://[v1.x]/", "https://x.com/%zz", "https://x.com/%4", "https://a b/",
                             "https://a@b@c/"}) {
        EXPECT_FALSE(parse_uri(text)) << text;
    }
}

TEST(ParseUriTest, HttpsNeedsAHost) {
    EXPECT_TRUE(is_https_url("https://updates.example/feed.json"));
    EXPECT_FALSE(is_https_url("HTTP://updates.example/feed.json"));
    EXPECT_FALSE(is_https_url("https:///feed.json"));
    EXPECT_FALSE(is_https_url("https:feed.json"));
}

} // namespace
} // namespace quillmar::context
