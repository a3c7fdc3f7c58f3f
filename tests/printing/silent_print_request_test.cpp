/*
 * Checks how the arguments of a print_silent call become a request: which defaults apply, which
 * numbers are pulled into range and which values are refused. Each case is merged over a minimal
 * valid call and read once; it then either runs its check on the request or compares the complete
 * error text. Out-of-range numbers are adjusted silently, whereas wrong types and integers beyond
 * 32 bits are errors.
 */
#include "printing/silent_print_request.h"

#include <gtest/gtest.h>

#include <functional>

namespace quillmar::printing {
namespace {

using nlohmann::json;

struct Case {
    const char* name;
    json extra; // merged over a minimal valid call
    // Null in the rejection cases. It is called only when error is empty, so a case that expects
    // success must supply it.
    std::function<void(const SilentPrintRequest&)> check;
    std::string error; // the whole rejection text when the call fails
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The defaults case adds nothing to this call, which shows that html and operationId are enough.
json base_call() { return {{"html", "<p>x</p>"}, {"operationId", "op-1"}}; }

class ReadRequestTest : public ::testing::TestWithParam<Case> {};

TEST_P(ReadRequestTest, DefaultsClampsAndArgumentErrors) {
    const auto& c = GetParam();
    json call = base_call();
    for (auto& [key, value] : c.extra.items()) {
        // JSON null cannot stand for absence, because null is itself an input under test; an
        // object holding this marker removes the key instead.
        if (value.is_object() && value.contains("$absent")) {
            call.erase(key);
        } else {
            call[key] = value;
        }
    }
    auto read = read_silent_print_request(shell::CommandArgs{call});
    if (!c.error.empty()) {
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error(), c.error);
        // Leaves before check is used, since calling an empty std::function throws.
        return;
    }
    ASSERT_TRUE(read.ok()) << read.error();
    c.check(read.value());
}

const json kAbsent = {{"$absent", true}};
// Builds the outer wording shared by the rejections, so a case spells out only the key and the
// detail.
std::string arg_error(const std::string& key, const std::string& detail) {
    return "invalid args `" + key + "` for command `print_silent`: " + detail;
}

// The lambda captures nothing, so value must not name a local variable. A comma outside
// parentheses in value would be taken as a further macro argument.
#define EXPECT_FIELD(field, value) [](const SilentPrintRequest& r) { EXPECT_EQ(r.field, value); }

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadRequestTest,
    ::testing::Values(
        Case{"defaults", json::object(),
             [](const SilentPrintRequest& r) {
                 EXPECT_EQ(r.html, "<p>x</p>");
                 EXPECT_EQ(r.operationId, "op-1");
                 // No name at all, which differs from the empty name that a later case expects to
                 // be kept as sent.
                 EXPECT_EQ(r.printerName, std::nullopt);
                 EXPECT_EQ(r.copies, 1);
                 EXPECT_EQ(r.printProvider, "webview2");
                 EXPECT_EQ(r.purpose, "receipt");
                 EXPECT_EQ(r.dpi, 203);
                 // The ESC/POS job test relies on this width and on the dpi, feed and cut defaults
                 // when it builds its expected stream.
                 EXPECT_EQ(r.printableWidthMm, 72.0);
                 EXPECT_TRUE(r.escPosCut);
                 EXPECT_EQ(r.escPosFeedLines, 4);
                 EXPECT_EQ(r.renderStrategy, "exact-media");
                 EXPECT_EQ(r.orientation, "portrait");
                 EXPECT_FALSE(r.measureVariableHeight);
                 EXPECT_EQ(r.minimumHeightMm, 0.0);
             },
             ""},
        Case{"nulls_take_defaults",
             {{"printerName", nullptr}, {"copies", nullptr}, {"escPosCut", nullptr}, {"printProvider", nullptr},
              {"printableWidthMm", nullptr}},
             [](const SilentPrintRequest& r) {
                 // For these optional keys null counts as absent. For html it is an error, as
                 // html_null shows.
                 EXPECT_EQ(r.printerName, std::nullopt);
                 EXPECT_EQ(r.copies, 1);
                 EXPECT_TRUE(r.escPosCut);
                 EXPECT_EQ(r.printProvider, "webview2");
                 EXPECT_EQ(r.printableWidthMm, 72.0);
             },
             ""},
        Case{"copies_zero", {{"copies", 0}}, EXPECT_FIELD(copies, 1), ""},
        Case{"copies_negative", {{"copies", -5}}, EXPECT_FIELD(copies, 1), ""},
        Case{"copies_99", {{"copies", 99}}, EXPECT_FIELD(copies, 99), ""},
        Case{"copies_100", {{"copies", 100}}, EXPECT_FIELD(copies, 99), ""},
        Case{"copies_i32_max", {{"copies", 2147483647}}, EXPECT_FIELD(copies, 99), ""},
        Case{"dpi_low", {{"dpi", 50}}, EXPECT_FIELD(dpi, 72), ""},
        Case{"dpi_high", {{"dpi", 5000}}, EXPECT_FIELD(dpi, 1200), ""},
        Case{"feed_low", {{"escPosFeedLines", -1}}, EXPECT_FIELD(escPosFeedLines, 0), ""},
        Case{"feed_high", {{"escPosFeedLines", 25}}, EXPECT_FIELD(escPosFeedLines, 20), ""},
        Case{"width_low", {{"printableWidthMm", 5}}, EXPECT_FIELD(printableWidthMm, 10.0), ""},
        Case{"width_high", {{"printableWidthMm", 800}}, EXPECT_FIELD(printableWidthMm, 500.0), ""},
        Case{"width_integer", {{"printableWidthMm", 58}}, EXPECT_FIELD(printableWidthMm, 58.0), ""},
        Case{"min_height_negative", {{"minimumHeightMm", -3}}, EXPECT_FIELD(minimumHeightMm, 0.0), ""},
        Case{"min_height_kept", {{"minimumHeightMm", 150.5}}, EXPECT_FIELD(minimumHeightMm, 150.5), ""},
        Case{"empty_provider_kept", {{"printProvider", ""}}, EXPECT_FIELD(printProvider, ""), ""},
        Case{"empty_printer_name_kept", {{"printerName", ""}}, EXPECT_FIELD(printerName, std::optional<std::string>("")),
             ""},
        Case{"texts_unchecked",
             {{"purpose", "office"}, {"renderStrategy", "driver-form"}, {"orientation", "landscape"},
              {"measureVariableHeight", true}, {"escPosCut", false}},
             [](const SilentPrintRequest& r) {
                 // These texts pass through as sent, without being matched against known values,
                 // so code that uses the request has to handle any string.
                 EXPECT_EQ(r.purpose, "office");
                 EXPECT_EQ(r.renderStrategy, "driver-form");
                 EXPECT_EQ(r.orientation, "landscape");
                 EXPECT_TRUE(r.measureVariableHeight);
                 EXPECT_FALSE(r.escPosCut);
             },
             ""},
        Case{"html_absent", {{"html", kAbsent}, {"operationId", 5}}, nullptr,
             arg_error("html", "command print_silent missing required key html")},
        Case{"html_null", {{"html", nullptr}}, nullptr, arg_error("html", "invalid type: null, expected a string")},
        Case{"operation_id_number", {{"operationId", 7}}, nullptr,
             arg_error("operationId", "invalid type: integer `7`, expected a string")},
        Case{"copies_whole_float", {{"copies", 2.0}}, nullptr,
             arg_error("copies", "invalid type: floating point `2.0`, expected i32")},
        Case{"copies_fraction", {{"copies", 1.5}}, nullptr,
             arg_error("copies", "invalid type: floating point `1.5`, expected i32")},
        Case{"copies_string", {{"copies", "2"}}, nullptr,
             arg_error("copies", "invalid type: string \"2\", expected i32")},
        Case{"copies_beyond_i32", {{"copies", 2147483648LL}}, nullptr,
             arg_error("copies", "invalid value: integer `2147483648`, expected i32")},
        Case{"dpi_below_i32", {{"dpi", -2147483649LL}}, nullptr,
             arg_error("dpi", "invalid value: integer `-2147483649`, expected i32")},
        Case{"feed_fraction", {{"escPosFeedLines", 0.5}}, nullptr,
             arg_error("escPosFeedLines", "invalid type: floating point `0.5`, expected i32")},
        Case{"width_string", {{"printableWidthMm", "72"}}, nullptr,
             arg_error("printableWidthMm", "invalid type: string \"72\", expected f64")},
        Case{"cut_number", {{"escPosCut", 1}}, nullptr,
             arg_error("escPosCut", "invalid type: integer `1`, expected a boolean")},
        Case{"provider_number", {{"printProvider", 3}}, nullptr,
             arg_error("printProvider", "invalid type: integer `3`, expected a string")},
        Case{"first_bad_key_wins", {{"copies", "x"}, {"dpi", "y"}}, nullptr,
             arg_error("copies", "invalid type: string \"x\", expected i32")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadRequestTest, BytesPayloadIsAnArgumentError) {
    // The flag marks a call whose payload was raw bytes. The object is empty too, yet the error
    // must name the bytes payload rather than report html as a missing key.
    shell::CommandArgs bytes{json::object(), true};
    EXPECT_EQ(read_silent_print_request(bytes).error(),
              arg_error("html", "command print_silent expected a value for key html but the IPC call used a bytes "
                                "payload"));
}

} // namespace
} // namespace quillmar::printing
