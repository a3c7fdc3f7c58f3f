/*
 * Checks which addresses may be opened outside the application. A table runs addresses through
 * check_open_url with the built-in scope and expects either success or a refusal that quotes the
 * address. Two further tests cover the address returned on success and the order of the allow and
 * deny lists.
 */
#include "context/open_url_scope.h"

#include <gtest/gtest.h>

namespace quillmar::context {
namespace {

struct ScopeCase {
    std::string name;
    std::string url;
    bool allowed;
};

void PrintTo(const ScopeCase& c, std::ostream* os) { *os << c.name; }

class OpenUrlScopeTest : public ::testing::TestWithParam<ScopeCase> {};

TEST_P(OpenUrlScopeTest, AllowsOnlyTheDownloadPaths) {
    const auto& c = GetParam();
    auto result = check_open_url(open_url_scope(), c.url);
    if (c.allowed) {
        EXPECT_TRUE(result.ok()) << result.error();
    } else {
        ASSERT_FALSE(result.ok());
        // The refusal repeats the address as it was given, not its normalised form.
        EXPECT_EQ(result.error(), "Not allowed to open url " + c.url);
    }
}

const std::string kSite = "https://updates.quillmar.dornvale-cloud.com";

// Matching is done on the parsed address, not on the raw text. Thus /apps/cloud/../../secret is
// judged as /secret, %2e%2e counts as two dots, and backslashes act as slashes. The scheme and the
// host must match exactly, user information before the host is refused, and the folder without its
// trailing slash is not enough.
INSTANTIATE_TEST_SUITE_P(
    All, OpenUrlScopeTest,
    ::testing::Values(
        ScopeCase{"Cloud", kSite + "/apps/cloud/quillmar-cloud-2.54.0-setup.exe", true},
        ScopeCase{"CloudNested", kSite + "/apps/cloud/notes/2.54.0.html?lang=en#top", true},
        ScopeCase{"CloudDev", kSite + "/apps/cloud-dev/quillmar-cloud-2.54.0.msi", true},
        ScopeCase{"CloudFolderItself", kSite + "/apps/cloud", false},
        ScopeCase{"OtherPath", kSite + "/apps/other/quillmar.exe", false},
        ScopeCase{"SiteRoot", kSite + "/", false},
        ScopeCase{"DotSegmentsOut", kSite + "/apps/cloud/../../secret", false},
        ScopeCase{"EncodedDotSegmentsOut", kSite + "/apps/cloud/%2e%2e/private/x", false},
        ScopeCase{"Backslashes", kSite + "/apps/cloud/..\\..\\secret", false},
        ScopeCase{"PlainHttp", "http://updates.quillmar.dornvale-cloud.com/apps/cloud/x.exe", false},
        ScopeCase{"AnotherHost", "https://example.com/apps/cloud/x.exe", false},
        ScopeCase{"HostAsPrefix", "https://updates.quillmar.dornvale-cloud.com.evil.com/apps/cloud/x", false},
        ScopeCase{"UserInfo", "https://evil@updates.quillmar.dornvale-cloud.com/apps/cloud/x", false},
        ScopeCase{"Mail", "mailto:support@example.com", false},
        ScopeCase{"NotAUrl", "apps/cloud/x.exe", false},
        ScopeCase{"Empty", "", false}),
    [](const auto& info) { return info.param.name; });

// The result is the normalised address: notes/.. drops out and the space becomes %20. Callers
// should open this value, since it is the one that was matched.
TEST(OpenUrlScopeTest, AnswersTheCheckedAddress) {
    auto url = check_open_url(open_url_scope(), kSite + "/apps/cloud/notes/../quillmar cloud.exe");
    ASSERT_TRUE(url.ok()) << url.error();
    EXPECT_EQ(url.value(), kSite + "/apps/cloud/quillmar%20cloud.exe");
}

TEST(OpenUrlScopeTest, DenyListWinsOverAllowList) {
    // The allow list comes first, then the deny list. The private address matches both patterns,
    // which makes it the case that shows deny taking precedence.
    UrlScope scope{{"https://a.example/*"}, {"https://a.example/private/*"}};
    EXPECT_TRUE(check_open_url(scope, "https://a.example/public/x").ok());
    EXPECT_FALSE(check_open_url(scope, "https://a.example/private/x").ok());
}

} // namespace
} // namespace quillmar::context
