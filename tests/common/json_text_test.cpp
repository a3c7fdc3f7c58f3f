/*
 * Checks JSON parsing and the writers. A table of named cases drives the parser: valid text must
 * come back in the expected compact form, and other text must give no value. Two plain tests then
 * fix the layout of the ordered and the pretty writer.
 */
#include "common/json_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quillmar::json_text {
namespace {

// nested_arrays(2) gives [[]]. The depth must not be negative, as it becomes a string length.
std::string nested_arrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

struct ParseCase {
    const char* name;
    std::string text;
    bool valid;
    std::string compact; // expected write-back when valid
};

// The test library finds this through the type's namespace and shows a case by its name.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, ParsesWholeTextAndWritesCompactSorted) {
    const ParseCase& c = GetParam();
    auto value = parse(c.text);
    // Ends the case on a mismatch, so *value below is read only when there is one.
    ASSERT_EQ(value.has_value(), c.valid) << c.text;
    if (c.valid) {
        EXPECT_EQ(write_compact(*value), c.compact);
    }
}

// The depth cases sit on both sides of the limit: 127 nested arrays parse, 128 do not. The big
// unsigned case is the largest 64-bit value, which a double could not hold exactly. The last
// argument names the tests, so case names must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseTest,
    ::testing::Values(
        ParseCase{"sorted_at_every_depth", R"({"b":1,"a":{"d":2,"c":3}})", true, R"({"a":{"c":3,"d":2},"b":1})"},
        ParseCase{"integer", "42", true, "42"},
        ParseCase{"surrounding_whitespace", " \t\r\n{\"a\":1}\n ", true, R"({"a":1})"},
        ParseCase{"duplicate_key_keeps_last", R"({"a":1,"a":2})", true, R"({"a":2})"},
        ParseCase{"line_feed_escaped", "\"x\\ny\"", true, "\"x\\ny\""},
        ParseCase{"control_escaped_lower_hex", "\"\\u001f\\u0001\"", true, "\"\\u001f\\u0001\""},
        ParseCase{"non_ascii_unescaped", "\"\\u00e9\\u007f\"", true, "\"\xC3\xA9\x7F\""},
        ParseCase{"big_unsigned", "18446744073709551615", true, "18446744073709551615"},
        ParseCase{"negative", "-9223372036854775808", true, "-9223372036854775808"},
        ParseCase{"double_shortest", "0.1", true, "0.1"},
        ParseCase{"depth_127_accepted", nested_arrays(127), true, nested_arrays(127)},
        ParseCase{"depth_128_refused", nested_arrays(128), false, ""},
        ParseCase{"brackets_in_strings_do_not_count", "[\"" + std::string(200, '[') + "\"]", true,
                  "[\"" + std::string(200, '[') + "\"]"},
        ParseCase{"empty", "", false, ""},
        ParseCase{"unclosed_object", "{\"a\":1", false, ""},
        ParseCase{"trailing_text", "{\"a\":1} x", false, ""},
        ParseCase{"number_beyond_double", "1e400", false, ""},
        ParseCase{"invalid_utf8", "\"\xFF\"", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonTextTest, OrderedWriterKeepsDeclaredOrder) {
    nlohmann::ordered_json record;
    record["sales"] = nlohmann::ordered_json::array();
    record["unreadable"] = nlohmann::ordered_json::array({"a.json"});
    EXPECT_EQ(write_ordered(record), R"({"sales":[],"unreadable":["a.json"]})");
}

// The input has b before a and the output a before b, since this JSON type sorts its keys. An
// empty array stays on one line.
TEST(JsonTextTest, PrettyWriterIndentsTwoSpacesWithoutFinalLineFeed) {
    auto value = nlohmann::json::parse(R"({"b":[],"a":{"c":1}})");
    EXPECT_EQ(write_pretty(value), "{\n  \"a\": {\n    \"c\": 1\n  },\n  \"b\": []\n}");
}

} // namespace
} // namespace quillmar::json_text
