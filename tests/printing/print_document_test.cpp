/*
 * Checks three helpers that need no browser: the readiness script with its filled-in values, the
 * reader that turns a JSON answer into an optional height, and the conversion from millimetres to
 * pixels. The script is compared as text and never run, so these tests pin what goes into the
 * template, not how a page behaves.
 */
#include "printing/print_document.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quillmar::printing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(ReadinessScriptTest, FillsThePageHeightAndTheMediaWidth) {
    // The first value is the height and the second the width. A whole number loses its decimal
    // point, so 297.0 appears as 297 while 72.5 stays as it is.
    const std::string script = readiness_script({297.0, 72.5, false, 0.0, false});
    EXPECT_THAT(script, StartsWith("\n(async () => {"));
    EXPECT_THAT(script, HasSubstr("let heightMm = 297;"));
    EXPECT_THAT(script, HasSubstr("if (false) {"));
    EXPECT_THAT(script, HasSubstr("if (false || false) {"));
    EXPECT_THAT(script, HasSubstr(R"(style.textContent = "@page { size: " + 72.5 + "mm " + heightMm + "mm; margin: 0 !important; }";)"));
}

TEST(ReadinessScriptTest, MeasuringAndDriverFormFillTheirPlaces) {
    const std::string script = readiness_script({500.0, 80.0, true, 50.25, true});
    EXPECT_THAT(script, HasSubstr("if (true) {"));
    EXPECT_THAT(script, HasSubstr("+ 2, 50.25);"));
    EXPECT_THAT(script, HasSubstr("if (true || true) {"));
    // With both flags on, the rule says size: auto, so neither 80 nor 500 reaches the @page text.
    EXPECT_THAT(script, HasSubstr(R"(style.textContent = "@page { size: auto; margin: 0 !important; }";)"));
}

struct ProbeCase {
    const char* name;
    std::string json;
    bool ok;
    std::optional<double> height;
};

void PrintTo(const ProbeCase& c, std::ostream* os) { *os << c.name; }

class ProbeAnswerTest : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(ProbeAnswerTest, ReadsNullOrANumber) {
    const auto& c = GetParam();
    auto answer = read_probe_answer(c.json);
    ASSERT_EQ(answer.ok(), c.ok);
    if (c.ok) {
        // A null answer is a success without a height and has to stay distinct from a failed read.
        EXPECT_EQ(answer.value(), c.height);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ProbeAnswerTest,
                         ::testing::Values(ProbeCase{"null", " null ", true, std::nullopt},
                                           ProbeCase{"whole", "97", true, 97.0},
                                           ProbeCase{"fraction", "97.5", true, 97.5},
                                           ProbeCase{"string", "\"97\"", false, std::nullopt},
                                           ProbeCase{"boolean", "true", false, std::nullopt},
                                           ProbeCase{"trailing", "97 1", false, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MmToPxTest, RoundsUpAfterMultiplying) {
    EXPECT_EQ(mm_to_px(80), 303);
    EXPECT_EQ(mm_to_px(210), 794);
    EXPECT_EQ(mm_to_px(300), 1134);
    // 793.75 * 96 is 76200, and 76200 / 25.4 is 3000, so rounding up must not yield 3001. By
    // contrast, 80 mm comes to about 302.4 and becomes 303.
    EXPECT_EQ(mm_to_px(793.75), 3000);
}

} // namespace
} // namespace quillmar::printing
