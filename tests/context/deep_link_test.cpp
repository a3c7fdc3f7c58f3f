/*
 * Checks how a link of the application's own scheme is picked out of the start arguments and
 * handed on. The table-driven part calls find_deep_link directly. The later tests pass arguments
 * through DeepLinkState, which stores the link it finds and reports it through the callback given
 * at construction.
 */
#include "context/deep_link.h"

#include <gtest/gtest.h>

namespace quillmar::context {
namespace {

struct ArgsCase {
    std::string name;
    std::vector<std::string> argv;
    std::optional<std::string> link;
};

void PrintTo(const ArgsCase& c, std::ostream* os) { *os << c.name; }

class DeepLinkArgsTest : public ::testing::TestWithParam<ArgsCase> {};

// An empty optional in the row means that no link may be found, so one comparison covers both
// outcomes.
TEST_P(DeepLinkArgsTest, FindsTheLinkOfOurScheme) {
    EXPECT_EQ(find_deep_link(GetParam().argv, deep_link_schemes()), GetParam().link);
}

// The nested address is percent-encoded, and the expected result is this same text, so the link
// must come back undecoded.
const std::string kLink = "quillmar://open?url=https%3A%2F%2Fapp.example%2Fsales%2Fpos";

INSTANTIATE_TEST_SUITE_P(
    All, DeepLinkArgsTest,
    ::testing::Values(ArgsCase{"NoArguments", {"quillmar-cloud"}, std::nullopt},
                      ArgsCase{"Link", {"quillmar-cloud", kLink}, kLink},
                      ArgsCase{"LinkAfterOtherArguments", {"quillmar-cloud", "--flag", "file.txt", kLink}, kLink},
                      ArgsCase{"FirstOfTwo", {"quillmar-cloud", "quillmar://a", "quillmar://b"}, "quillmar://a"},
                      ArgsCase{"SchemeInUpperCase", {"quillmar-cloud", "QUILLMAR://open"}, "QUILLMAR://open"},
                      ArgsCase{"OtherScheme", {"quillmar-cloud", "https://app.example/"}, std::nullopt},
                      ArgsCase{"SchemeAsPrefix", {"quillmar-cloud", "quillmar-app://localhost/"}, std::nullopt},
                      ArgsCase{"NotAUri", {"quillmar-cloud", "quillmar"}, std::nullopt},
                      ArgsCase{"ProgramNameIsNotALink", {"quillmar://open"}, std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(DeepLinkStateTest, StartLinkBecomesCurrentAndRaisesItsEvent) {
    std::vector<std::pair<std::string, std::string>> raised;
    // The callback writes to a local by reference, so that local is declared first and outlives
    // the state.
    DeepLinkState state([&](std::string_view event, const std::string& url) { raised.emplace_back(event, url); });
    state.take_start_arguments({"quillmar-cloud", kLink}, deep_link_schemes());
    EXPECT_EQ(state.current(), kLink);
    // Stops the test here if nothing was raised, since the next lines index the first element.
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].first, "deep-link://new-url");
    EXPECT_EQ(raised[0].second, kLink);
}

// An unrelated argument must leave the current link empty as well as keep the callback silent.
TEST(DeepLinkStateTest, StartWithoutLinkRaisesNothing) {
    int raised = 0;
    DeepLinkState state([&](std::string_view, const std::string&) { ++raised; });
    state.take_start_arguments({"quillmar-cloud", "--flag"}, deep_link_schemes());
    EXPECT_FALSE(state.current().has_value());
    EXPECT_EQ(raised, 0);
}

} // namespace
} // namespace quillmar::context
