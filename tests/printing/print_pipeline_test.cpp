/*
 * Follows a print request from its HTML to a print route, with fakes in place of the view, the
 * printers and the spoolers. The first half tests how a page size is read from the @page text and
 * which sizes are refused. The second half runs the whole pipeline: it logs the command, checks
 * provider and purpose, checks the page size, renders, and then prints directly, sends a raster or
 * opens a page job. The fakes record their calls, so a test can tell how far a request got as well
 * as how it ended.
 */
#include "printing/print_pipeline.h"

#include <gtest/gtest.h>

#include "print_failure_fixture.h"
#include "printing_fakes.h"

namespace quillmar::printing {
namespace {

using testing::FakePrinterDirectory;
using testing::StageRecorder;

struct PageCase {
    const char* name;
    std::string html;
    double width, height;
};

// Googletest finds this overload by the argument's type and prints the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

// The leading colons matter: inside this namespace a plain testing:: means the project's own
// fakes, not googletest.
class PageSizeTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(PageSizeTest, ReadsTheFirstPageRule) {
    const auto& c = GetParam();
    auto size = parse_page_size_mm(c.html);
    EXPECT_EQ(size.width, c.width);
    EXPECT_EQ(size.height, c.height);
}

// The 7 bytes of "@page {" and these 290 put the size text at byte 297, so the 300-byte window
// cuts it off and the default 210x297 applies.
const std::string kPad(290, 'x');

// Without a readable width the result is 210x297. With a width alone, the height depends on it: 80
// gives 500 and 150 gives 297. Reading does not stop at the closing brace, so in only_first_rule
// the size is found in the second rule, inside the window that starts at the first. The search is
// plain text too, which is why font-size:12mm counts as a width of 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageSizeTest,
    ::testing::Values(PageCase{"none", "<p>", 210, 297}, PageCase{"both", "@page { size: 80mm 200mm; }", 80, 200},
                      PageCase{"auto_height", "@page { size: 80mm auto; }", 80, 500},
                      PageCase{"width_only", "@page { size: 80mm; }", 80, 500},
                      PageCase{"wide_width_only", "@page { size: 150mm; }", 150, 297},
                      PageCase{"named_size", "@page { size: A4; margin: 0mm }", 210, 297},
                      PageCase{"auto_then_margin", "@page { size: 80mm auto; margin: 5mm }", 80, 500},
                      PageCase{"spaces_before_units", "@page { size: 80 mm 100 mm }", 80, 100},
                      PageCase{"upper_case_not_seen", "@page { SIZE: 80mm 100mm }", 210, 297},
                      PageCase{"font_size_counts", "@page { font-size:12mm }", 12, 500},
                      PageCase{"beyond_window", "@page {" + kPad + " size: 80mm 100mm }", 210, 297},
                      PageCase{"only_first_rule", "@page { margin: 0 } @page { size: 80mm 100mm }", 80, 100},
                      PageCase{"exponent", "@page { size: 1e2mm 5e1mm }", 100, 50},
                      PageCase{"not_a_number_width", "@page { size: 80pxmm }", 210, 297}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PageSizeTest, MultiByteCharacterAtTheWindowEdgeEndsTheWindow) {
    // The "é" straddles byte 300 and is left out; the rule before it still reads.
    std::string html = "@page { size: 80mm 90mm }" + std::string(274, ' ') + "é";
    // The rule takes 25 bytes, the blanks 274 and the "é" 2 in UTF-8. This fails first if the
    // source encoding or the rule's length changes and the character no longer sits on the edge.
    ASSERT_EQ(html.size(), 301u);
    auto size = parse_page_size_mm(html);
    EXPECT_EQ(size.width, 80);
    EXPECT_EQ(size.height, 90);
}

struct CheckCase {
    const char* name;
    std::string html;
    std::string error;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class PageSizeCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(PageSizeCheckTest, RefusesUnusableSizes) {
    const auto& c = GetParam();
    // Parsing itself never fails: it hands on zero, negative, infinite and NaN sides as they are,
    // and the check is what refuses them.
    auto checked = check_page_size(parse_page_size_mm(c.html));
    if (c.error.empty()) {
        EXPECT_TRUE(checked.ok());
    } else {
        ASSERT_FALSE(checked.ok());
        EXPECT_EQ(checked.error(), c.error);
        EXPECT_TRUE(testing::listed_print_failure(checked.error()));
    }
}

// The messages show sizes after the defaults were filled in, so -5mm reads as -5.0x500.0mm. NaN
// compares false with every bound, so a check written as "at most 0 or above 10000" would let it
// through; the nan row guards against that.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageSizeCheckTest,
    ::testing::Values(
        CheckCase{"usable", "@page { size: 80mm 200mm }", ""},
        CheckCase{"zero", "@page { size: 0mm 200mm }",
                  "Invalid print page size: 0.0x200.0mm; each side must be above 0 and at most 10000.0mm"},
        CheckCase{"negative", "@page { size: -5mm }",
                  "Invalid print page size: -5.0x500.0mm; each side must be above 0 and at most 10000.0mm"},
        CheckCase{"infinite", "@page { size: 80mm infmm }",
                  "Invalid print page size: 80.0xinfmm; each side must be above 0 and at most 10000.0mm"},
        CheckCase{"nan", "@page { size: nanmm }",
                  "Invalid print page size: nanx297.0mm; each side must be above 0 and at most 10000.0mm"},
        CheckCase{"too_large", "@page { size: 1e9mm 10mm }",
                  "Invalid print page size: 1000000000.0x10.0mm; each side must be above 0 and at most 10000.0mm"}),
    [](const auto& info) { return std::string(info.param.name); });

// A view whose stages succeed unless told otherwise and record the page size.
class FakeView : public PrintView {
public:
    // Entries are built with std::to_string, which writes six decimals, so 80 is recorded as
    // 80.000000.
    std::vector<std::string> calls;
    std::optional<std::string> render_error;
    // One opaque red pixel, the smallest raster whose 4 bytes match its dimensions.
    PrintRaster raster{1, 1, {255, 0, 0, 255}};

    Result<double> render(const PrintJob& job) override {
        calls.push_back("render " + std::to_string(job.page.width) + "x" + std::to_string(job.page.height));
        if (render_error) return make_error(*render_error);
        // This height differs from the 200 mm in the default request, so a test can see that
        // direct_print receives the rendered height and not the page's.
        return 97.0;
    }
    Result<void> direct_print(const PrintJob&, double ready_height_mm) override {
        calls.push_back("direct_print " + std::to_string(ready_height_mm));
        return {};
    }
    Result<PrintRaster> capture_raster(const PrintJob&) override {
        calls.push_back("capture_raster");
        return raster;
    }
};

// Accepts any raw job and counts it, but refuses to open a printer for pages, so the page route
// ends with a text that a test can recognise.
class UnusedSpoolers : public RawSpooler, public PageSpooler {
public:
    int raw_jobs = 0;
    Result<void, SpoolFailure> send_raw(const std::string&, std::string_view, std::span<const std::uint8_t>,
                                        int) override {
        ++raw_jobs;
        return {};
    }
    Result<std::unique_ptr<PageDocument>> open_printer(const std::string&) override {
        return make_error("no pages here");
    }
};

class PipelineTest : public ::testing::Test {
protected:
    // The platform is built anew for each run from the fixture's members, so a test sets up the
    // request and the fakes first and calls this afterwards. One object stands in for both
    // spoolers.
    Result<PrintResult> run() {
        PrintPlatform platform{view, printers, spoolers, spoolers};
        return run_print_pipeline(request, platform, log);
    }
    SilentPrintRequest request = [] {
        SilentPrintRequest r;
        r.operationId = "op";
        r.html = "@page { size: 80mm 200mm }";
        return r;
    }();
    FakeView view;
    FakePrinterDirectory printers;
    UnusedSpoolers spoolers;
    StageRecorder recorder;
    // Has to stay below recorder, because members are initialised in the order of their
    // declaration.
    PrintStageLog log = recorder.log();
};

struct RouteCase {
    const char* name;
    std::string provider;
    std::string purpose;
    std::string error; // empty: passes the checks
};

void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second
// ::testing::Test base beside the one from PipelineTest.
class PipelineRouteTest : public PipelineTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(PipelineRouteTest, ChecksProviderThenPurposeAfterCommandStarted) {
    const auto& c = GetParam();
    request.printProvider = c.provider;
    request.purpose = c.purpose;
    auto result = run();
    ASSERT_FALSE(recorder.lines().empty());
    EXPECT_EQ(recorder.lines()[0].stage, "command-started");
    // The message carries the provider as it was given, before any check, so an empty provider
    // leaves a text that starts with a blank.
    EXPECT_EQ(recorder.lines()[0].message, c.provider + " print command received");
    if (c.error.empty()) {
        // Passing the checks is judged by the view having been reached, not by the result: the
        // windows-gdi row cannot succeed, since the fake opens no printer.
        EXPECT_FALSE(view.calls.empty());
    } else {
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error(), c.error);
        EXPECT_TRUE(testing::listed_print_failure(result.error()));
        EXPECT_TRUE(view.calls.empty());
    }
}

// Provider and purpose are compared exactly, without trimming or folding case. That is why
// "windows-gdi " is unknown, while "Office" with a capital gets past the rule that stops "office"
// for escpos.
INSTANTIATE_TEST_SUITE_P(
    Cases, PipelineRouteTest,
    ::testing::Values(RouteCase{"empty_provider", "", "receipt", "Unknown print provider: "},
                      RouteCase{"upper_case_provider", "ESCPOS", "receipt", "Unknown print provider: ESCPOS"},
                      RouteCase{"trailing_blank", "windows-gdi ", "receipt", "Unknown print provider: windows-gdi "},
                      RouteCase{"escpos_office", "escpos", "office", "ESC/POS is not supported for Office/A4 output"},
                      RouteCase{"escpos_capital_office", "escpos", "Office", ""},
                      RouteCase{"webview2_office", "webview2", "office", ""},
                      RouteCase{"gdi_office", "windows-gdi", "office", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PipelineTest, DirectPrintYieldsTheWebViewLabel) {
    auto result = run();
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(result.value().provider, "windows-webview2");
    // The 97 that render returned is what direct_print is given.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"render 80.000000x200.000000", "direct_print 97.000000"}));
}

TEST_F(PipelineTest, EscPosCapturesLogsAndSends) {
    request.printProvider = "escpos";
    request.printerName = "Receipt";
    auto result = run();
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(result.value().provider, "windows-escpos");
    EXPECT_EQ(spoolers.raw_jobs, 1);
    EXPECT_EQ(recorder.stages(), (std::vector<std::string>{"command-started", "raster-captured", "spooler-accepted"}));
    // The size in the message is that of the captured raster, not of the page.
    EXPECT_EQ(recorder.lines()[1].message, "Raster captured at 1x1 for escpos");
}

TEST_F(PipelineTest, GdiGoesToThePageJob) {
    request.printProvider = "windows-gdi";
    request.printerName = "Office";
    // The pipeline puts the failed step in front of the spooler's own text.
    EXPECT_EQ(run().error(), "Open native Windows printer: no pages here");
}

TEST_F(PipelineTest, UnusablePageSizeStopsBeforeTheView) {
    request.html = "@page { size: 0mm 0mm }";
    EXPECT_FALSE(run().ok());
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(PipelineTest, RenderFailureEndsTheJob) {
    view.render_error = "Render print WebView: content did not become ready before spooler submission";
    EXPECT_EQ(run().error(), *view.render_error);
    // The single call is the render itself; nothing is printed after it fails, and its text comes
    // back without a prefix.
    EXPECT_EQ(view.calls.size(), 1u);
}

} // namespace
} // namespace quillmar::printing
