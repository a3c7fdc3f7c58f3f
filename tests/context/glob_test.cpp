/*
 * Checks glob matching, where a star stands for a run of characters and the pattern has to cover
 * the whole text.
 */
#include "context/glob.h"

#include <gtest/gtest.h>

namespace quillmar::context {
namespace {

struct GlobCase {
    std::string name;
    std::string pattern;
    std::string text;
    bool matches;
};

void PrintTo(const GlobCase& c, std::ostream* os) { *os << c.name; }

class GlobTest : public ::testing::TestWithParam<GlobCase> {};

// The answer is compared with the row's flag, so refusals are tested as strictly as matches.
TEST_P(GlobTest, MatchesWholeText) {
    EXPECT_EQ(glob_matches(GetParam().pattern, GetParam().text), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(All, GlobTest,
                         ::testing::Values(GlobCase{"Literal", "main", "main", true},
                                           GlobCase{"LiteralPrefixOnly", "main", "main2", false},
                                           GlobCase{"LiteralLonger", "main", "mai", false},
                                           GlobCase{"StarAcrossSlashes", "a/*", "a/b/c", true},
                                           GlobCase{"StarEmptyRun", "a/*", "a/", true},
                                           GlobCase{"StarNeedsBacktrack", "a*b*c", "aXbYbZc", true},
                                           GlobCase{"StarTailMismatch", "a*b*c", "aXbYbZ", false},
                                           GlobCase{"OnlyStar", "*", "", true},
                                           GlobCase{"EmptyPattern", "", "x", false}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace quillmar::context
