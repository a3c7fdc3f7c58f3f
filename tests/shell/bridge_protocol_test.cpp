/*
 * Pins down the text formats of the bridge: how an incoming message is parsed, how keys are drawn
 * and compared, how a reply is wrapped, and what the two injected scripts contain. Parsing only
 * extracts the key and does not judge it; comparing it is left to key_matches, which has its own
 * test.
 */
#include "shell/bridge_protocol.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace quillmar::shell {
namespace {

// One message text and what parsing it should give. When valid is false, the fields after it are
// not looked at and stay empty.
struct Case {
    const char* name;
    std::string text;
    bool valid;
    std::string key;
    std::string command;
    bool bytes;
    std::string args;
};

// GoogleTest finds this by its name and prints the case's name in failure output instead of the
// raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ParseBridgeMessageTest : public ::testing::TestWithParam<Case> {};

TEST_P(ParseBridgeMessageTest, ReadsTheCall) {
    const Case& c = GetParam();
    auto parsed = parse_bridge_message(c.text);
    // ASSERT rather than EXPECT, so that a wrong outcome ends the test before value() or error()
    // is read from a result that does not have it.
    ASSERT_EQ(parsed.ok(), c.valid);
    if (!c.valid) {
        EXPECT_EQ(parsed.error(), kInvalidMessage);
        return;
    }
    EXPECT_EQ(parsed.value().key, c.key);
    EXPECT_EQ(parsed.value().command, c.command);
    EXPECT_EQ(parsed.value().args.bytes_payload, c.bytes);
    // dump() writes compact JSON, so the expected args have no spaces. A message without args has
    // to give an empty object, "{}".
    EXPECT_EQ(parsed.value().args.object.dump(), c.args);
}

// A missing or non-text key still gives a valid message with an empty key, as {"key":5,"cmd":"x"}
// does. A missing or non-text cmd, or a text that is not a JSON object, makes the whole message
// invalid.
INSTANTIATE_TEST_SUITE_P(
    Messages, ParseBridgeMessageTest,
    ::testing::Values(
        Case{"with_args", R"({"key":"k1","cmd":"quillmar_get_value","args":{"key":"a"}})", true, "k1",
             "quillmar_get_value", false, R"({"key":"a"})"},
        Case{"without_args", R"({"key":"k1","cmd":"list_printers"})", true, "k1", "list_printers", false, "{}"},
        Case{"bytes_payload", R"({"key":"k1","cmd":"quillmar_set_value","bytes":true})", true, "k1",
             "quillmar_set_value", true, "{}"},
        Case{"missing_key_reads_empty", R"({"cmd":"quillmar_get_value","args":{}})", true, "", "quillmar_get_value",
             false, "{}"},
        Case{"key_not_text_reads_empty", R"({"key":5,"cmd":"x"})", true, "", "x", false, "{}"},
        Case{"missing_command", R"({"key":"k1","args":{}})", false, "", "", false, ""},
        Case{"command_not_text", R"({"key":"k1","cmd":3})", false, "", "", false, ""},
        Case{"not_an_object", R"(["quillmar_get_value"])", false, "", "", false, ""},
        Case{"not_json", "quillmar_get_value", false, "", "", false, ""}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(BridgeKeyTest, DrawsFreshHexKeysAndComparesExactly) {
    const std::string first = draw_bridge_key();
    const std::string second = draw_bridge_key();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(first, second);
    EXPECT_TRUE(key_matches(first, first));
    EXPECT_FALSE(key_matches(first, second));
    EXPECT_FALSE(key_matches(first, ""));
    // A key cut to its first 31 characters must not match, so a common beginning is not enough.
    EXPECT_FALSE(key_matches(first, first.substr(0, 31)));
}

// On success the second argument is JSON text and goes in unchanged, so "null" becomes a bare
// null. On failure it is plain text and has to be escaped, as the quotes and the newline in the
// last case show.
TEST(ReplyEnvelopeTest, CarriesTheValueOrThePlainMessage) {
    EXPECT_EQ(reply_envelope(true, "null"), R"({"ok":true,"value":null})");
    EXPECT_EQ(reply_envelope(true, R"({"a":[1,"x"]})"), R"({"ok":true,"value":{"a":[1,"x"]}})");
    EXPECT_EQ(reply_envelope(false, "Command \"x\" not found\n"), R"({"ok":false,"error":"Command \"x\" not found\n"})");
}

// The key and the message handler belong to the bridge's world alone; the
// page's world defines the global and never sees the key.
TEST(BridgeScriptTest, OnlyTheBridgesWorldHoldsTheKeyAndTheHandler) {
    const BridgeScripts scripts = bridge_scripts("0123abcd");
    EXPECT_NE(scripts.bridge_world.find(R"(var key = "0123abcd";)"), std::string::npos);
    EXPECT_NE(scripts.bridge_world.find("window.webkit.messageHandlers.quillmarIpc"), std::string::npos);
    EXPECT_NE(scripts.page_world.find("'__QUILLMAR_INTERNALS__'"), std::string::npos);
    // Searching for the key's own characters, not for the variable, catches it in whatever form
    // the page's script might carry it.
    EXPECT_EQ(scripts.page_world.find("0123abcd"), std::string::npos);
    EXPECT_EQ(scripts.page_world.find("messageHandlers"), std::string::npos);
}

} // namespace
} // namespace quillmar::shell
