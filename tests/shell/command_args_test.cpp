/*
 * Tests the readers that take one named argument out of a command's JSON and return either its
 * value or a rejection text. The texts are compared in full: a prefix naming the argument and the
 * command, then the reason. Strings and 32-bit integers go through tables of cases, while numbers,
 * booleans, raw values and byte payloads have short tests of their own.
 */
#include "shell/command_args.h"

#include <gtest/gtest.h>

namespace quillmar::shell {
namespace {

using nlohmann::json;

// A typing error in a case's JSON makes json::parse throw, so it fails that test instead of
// passing as an empty object.
CommandArgs args_of(const char* text) { return CommandArgs{json::parse(text)}; }

struct StringCase {
    const char* name;
    const char* args;
    std::string expected; // value, or the whole rejection text
    bool ok;
};

void PrintTo(const StringCase& c, std::ostream* os) { *os << c.name; }

class RequireStringTest : public ::testing::TestWithParam<StringCase> {};

TEST_P(RequireStringTest, ReadsOrRejectsWithFrameworkText) {
    const auto& c = GetParam();
    auto read = require_string(args_of(c.args), "quillmar_get_value", "key");
    ASSERT_EQ(read.ok(), c.ok);
    // One comparison serves both outcomes, because expected holds the value or the rejection
    // depending on ok. The assertion before it has already made sure that the outcome is the right
    // one.
    EXPECT_EQ(read.ok() ? read.value() : read.error(), c.expected);
}

// Names are matched by exact case, so "Key" counts as a missing "key". A null is present but of
// the wrong type, and therefore gets the "invalid type" reason and not the "missing" one.
INSTANTIATE_TEST_SUITE_P(
    Cases, RequireStringTest,
    ::testing::Values(
        StringCase{"present", R"({"key":"a"})", "a", true},
        StringCase{"missing_when_spelled_otherwise", R"({"Key":"a"})",
                   "invalid args `key` for command `quillmar_get_value`: command quillmar_get_value missing required "
                   "key key",
                   false},
        StringCase{"number", R"({"key":5})",
                   "invalid args `key` for command `quillmar_get_value`: invalid type: integer `5`, expected a string",
                   false},
        StringCase{"null", R"({"key":null})",
                   "invalid args `key` for command `quillmar_get_value`: invalid type: null, expected a string", false},
        StringCase{"object", R"({"key":{}})",
                   "invalid args `key` for command `quillmar_get_value`: invalid type: map, expected a string", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandArgsTest, BytesPayloadNamesTheKey) {
    // The second member marks the call as carrying raw bytes. The object is empty here as well,
    // yet the reason must speak of the bytes payload and not of a missing key.
    CommandArgs bytes{json::object(), true};
    EXPECT_EQ(require_string(bytes, "quillmar_set_value", "key").error(),
              "invalid args `key` for command `quillmar_set_value`: command quillmar_set_value expected a value for "
              "key key but the IPC call used a bytes payload");
}

// Unlike the string reader, require_value takes a null that is present as a value.
TEST(CommandArgsTest, RequireValueAcceptsNull) {
    auto read = require_value(args_of(R"({"sale":null})"), "quillmar_backup_offline_sale", "sale");
    ASSERT_TRUE(read.ok());
    EXPECT_TRUE(read.value().is_null());
}

// error holds only the reason; the test puts the common prefix before it. An empty error means
// that the read should succeed, with value as its result.
struct IntCase {
    const char* name;
    const char* args;
    std::optional<std::int32_t> value;
    std::string error;
};

void PrintTo(const IntCase& c, std::ostream* os) { *os << c.name; }

class OptionalI32Test : public ::testing::TestWithParam<IntCase> {};

TEST_P(OptionalI32Test, ReadsThirtyTwoBitIntegersOnly) {
    const auto& c = GetParam();
    auto read = optional_i32(args_of(c.args), "print_silent", "copies");
    if (c.error.empty()) {
        ASSERT_TRUE(read.ok()) << read.error();
        // Compares optionals, so an absent argument and an explicit null both have to read as
        // nullopt and not as 0.
        EXPECT_EQ(read.value(), c.value);
    } else {
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error(), "invalid args `copies` for command `print_silent`: " + c.error);
    }
}

// Both ends of the 32-bit range are accepted, and one step past either is an "invalid value", not
// an "invalid type". The spelling decides between integer and floating point: 2.0 is refused
// although it is a whole number.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionalI32Test,
    ::testing::Values(IntCase{"absent", "{}", std::nullopt, ""}, IntCase{"null", R"({"copies":null})", std::nullopt, ""},
                      IntCase{"integer", R"({"copies":3})", 3, ""},
                      IntCase{"negative", R"({"copies":-2147483648})", -2147483648, ""},
                      IntCase{"max", R"({"copies":2147483647})", 2147483647, ""},
                      IntCase{"fraction", R"({"copies":1.5})", std::nullopt,
                              "invalid type: floating point `1.5`, expected i32"},
                      IntCase{"whole_float", R"({"copies":2.0})", std::nullopt,
                              "invalid type: floating point `2.0`, expected i32"},
                      IntCase{"too_big", R"({"copies":2147483648})", std::nullopt,
                              "invalid value: integer `2147483648`, expected i32"},
                      IntCase{"too_small", R"({"copies":-2147483649})", std::nullopt,
                              "invalid value: integer `-2147483649`, expected i32"},
                      IntCase{"string", R"({"copies":"2"})", std::nullopt,
                              "invalid type: string \"2\", expected i32"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandArgsTest, OptionalNumberAndBool) {
    auto args = args_of(R"({"w":72,"h":1.5,"cut":false,"bad":"x"})");
    // A JSON integer is fine where a number is wanted: 72 reads as 72.0. The name "none" is not in
    // the object and gives nullopt, not an error.
    EXPECT_EQ(optional_number(args, "print_silent", "w").value(), 72.0);
    EXPECT_EQ(optional_number(args, "print_silent", "h").value(), 1.5);
    EXPECT_EQ(optional_number(args, "print_silent", "none").value(), std::nullopt);
    EXPECT_EQ(optional_bool(args, "print_silent", "cut").value(), false);
    EXPECT_EQ(optional_bool(args, "print_silent", "bad").error(),
              "invalid args `bad` for command `print_silent`: invalid type: string \"x\", expected a boolean");
    // The same "cut" that optional_bool accepts is refused as a string. The reason shows a boolean
    // in backticks, while the string above appears in double quotes.
    EXPECT_EQ(optional_string(args, "print_silent", "cut").error(),
              "invalid args `cut` for command `print_silent`: invalid type: boolean `false`, expected a string");
}

} // namespace
} // namespace quillmar::shell
