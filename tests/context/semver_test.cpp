/*
 * Checks how version texts are parsed, written back and ordered. Parsing gives either a version or
 * an error that quotes the text, and the parse cases cover both outcomes. The later tests call
 * value() straight on the parse result, so their texts have to be valid. The last test ties the
 * compiled package version to a literal.
 */
#include "context/semver.h"

#include <gtest/gtest.h>

#include "context/package_version.h"

namespace quillmar::context {
namespace {

struct ParseCase {
    std::string name;
    std::string text;
    bool valid;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class SemVerParseTest : public ::testing::TestWithParam<ParseCase> {};

// A valid text has to come back from to_string() character for character, with its pre-release and
// build parts. A refused text is quoted whole, so the leading blank of ` 1.0.0` stays in the
// message.
TEST_P(SemVerParseTest, ParsesOrRefuses) {
    const auto& c = GetParam();
    auto version = SemVer::parse(c.text);
    if (c.valid) {
        ASSERT_TRUE(version.ok()) << version.error();
        EXPECT_EQ(version.value().to_string(), c.text);
    } else {
        ASSERT_FALSE(version.ok());
        EXPECT_EQ(version.error(), "Invalid semantic version: " + c.text);
    }
}

// The limit for a number is that of an unsigned 64-bit integer: 18446744073709551615 passes, and
// one more is refused instead of wrapping round to 0. Leading zeros are refused in the main
// numbers (`053`) and in numeric pre-release identifiers (`01`).
INSTANTIATE_TEST_SUITE_P(All, SemVerParseTest,
                         ::testing::Values(ParseCase{"Plain", "2.53.4675", true},
                                           ParseCase{"Zeros", "0.0.0", true},
                                           ParseCase{"PreRelease", "1.0.0-alpha.1", true},
                                           ParseCase{"PreReleaseWithDash", "1.0.0-x-y.0", true},
                                           ParseCase{"Build", "1.0.0+build.5", true},
                                           ParseCase{"PreReleaseAndBuild", "1.0.0-rc.1+exp.sha.5114f85", true},
                                           ParseCase{"LargestNumber", "18446744073709551615.0.0", true},
                                           ParseCase{"TooLarge", "18446744073709551616.0.0", false},
                                           ParseCase{"FourParts", "2.53.4675.0", false},
                                           ParseCase{"TwoParts", "2.53", false},
                                           ParseCase{"LeadingZero", "2.053.1", false},
                                           ParseCase{"LeadingV", "v2.53.4675", false},
                                           ParseCase{"EmptyPreRelease", "1.0.0-", false},
                                           ParseCase{"EmptyIdentifier", "1.0.0-a..b", false},
                                           ParseCase{"NumericPreLeadingZero", "1.0.0-01", false},
                                           ParseCase{"BadCharacter", "1.0.0-a_b", false},
                                           ParseCase{"EmptyBuild", "1.0.0+", false},
                                           ParseCase{"Blank", " 1.0.0", false},
                                           ParseCase{"Empty", "", false}),
                         [](const auto& info) { return info.param.name; });

TEST(SemVerTest, ReadsItsParts) {
    auto version = SemVer::parse("2.53.4675").value();
    EXPECT_EQ(version.major(), 2u);
    EXPECT_EQ(version.minor(), 53u);
    EXPECT_EQ(version.patch(), 4675u);
    // Parts that the text leaves out read as empty.
    EXPECT_TRUE(version.pre_release().empty());
    EXPECT_TRUE(version.build().empty());
}

// Numbers compare by value and not as text: `beta.2` is below `beta.11`, and 2.53.4675 is below
// 2.53.10000, though text order would reverse both.
TEST(SemVerTest, PrecedenceFollowsTheRules) {
    // Each is lower than the next.
    const char* ordered[] = {"1.0.0-alpha", "1.0.0-alpha.1", "1.0.0-alpha.beta", "1.0.0-beta", "1.0.0-beta.2",
                             "1.0.0-beta.11", "1.0.0-rc.1", "1.0.0", "1.0.1", "1.1.0", "2.0.0", "2.53.4675",
                             "2.53.10000", "10.0.0"};
    // Compares neighbours both ways round. The bound stops before the last entry, which has no
    // successor: 14 texts give 13 pairs.
    for (std::size_t i = 0; i + 1 < std::size(ordered); ++i) {
        auto lower = SemVer::parse(ordered[i]).value();
        auto higher = SemVer::parse(ordered[i + 1]).value();
        EXPECT_LT(lower, higher) << ordered[i] << " < " << ordered[i + 1];
        EXPECT_GT(higher, lower) << ordered[i + 1] << " > " << ordered[i];
    }
}

// Equality follows precedence, so two versions can be equal while their texts differ.
TEST(SemVerTest, BuildMetadataDoesNotCount) {
    EXPECT_EQ(SemVer::parse("1.0.0+a").value(), SemVer::parse("1.0.0+b").value());
    EXPECT_EQ(SemVer::parse("1.0.0").value(), SemVer::parse("1.0.0+b").value());
}

// The literal has to change together with the package version, or this test fails.
TEST(SemVerTest, PackageVersionIsTheCompiledOne) {
    EXPECT_EQ(compiled_package_version().to_string(), "2.53.4675");
}

} // namespace
} // namespace quillmar::context
