/*
 * Drives the print pipeline through HiddenPrintView, with fakes for the web view host, the printer
 * directory and the spoolers. A test sets the request and the fakes' answers, prints, and then
 * compares the returned result, the logged stages and the calls the host received. The print runs
 * on the test's thread while the host's work runs on the fake's main thread, so the call list is
 * read through host.calls(), which first waits for that thread. The window outlives a successful
 * print, so the tests also settle which failures close it and what the next print then finds.
 */
#include "printing/hidden_print_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>

#include "fake_print_web_view.h"
#include "print_failure_fixture.h"
#include "printing/print_document.h"
#include "printing_fakes.h"

namespace quillmar::printing {
namespace {

using namespace std::chrono_literals;
using testing::FakePageSpooler;
using testing::FakePrinterDirectory;
using testing::FakePrintWebView;
using testing::FakeRawSpooler;
using testing::StageRecorder;

// Short limits, so the waits that run out do so quickly, yet long enough that
// a loaded machine still schedules the fake's main thread within them.
constexpr PrintViewTimeouts kQuick{2000ms, 500ms, 2000ms, 5ms, 1ms, 1000ms, 1000ms};

class HiddenPrintViewTest : public ::testing::Test {
protected:
    HiddenPrintViewTest() {
        printers.default_name = "Receipt";
        printers.names = {"Receipt", "Kitchen"};
        request.operationId = "op";
        // The page rule gives the media size that the expected pixel and millimetre values below
        // are worked out from.
        request.html = "<style>@page { size: 80mm 200mm }</style><p>receipt";
    }

    // Blocks until the pipeline has an answer. The request and the view are kept between calls, so
    // a second print in one test meets the window as the first one left it.
    Result<PrintResult> print(std::string provider) {
        request.printProvider = std::move(provider);
        PrintPlatform platform{view, printers, raw, pages};
        return run_print_pipeline(request, platform, log);
    }

    // Keeps the order of logging and filters by operation, so two prints in one test, or a print
    // and the prewarm, can be told apart.
    std::vector<std::string> stages_of(const std::string& operation_id) {
        std::vector<std::string> names;
        for (const auto& line : recorder.lines()) {
            if (line.operation_id == operation_id) names.push_back(line.stage);
        }
        return names;
    }

    // Returns the first message logged for the stage by any operation, or an empty text when the
    // stage was never logged.
    std::string message_of(const std::string& stage) {
        for (const auto& line : recorder.lines()) {
            if (line.stage == stage) return line.message;
        }
        return "";
    }

    bool closed() {
        // Waits for the main thread to finish its queue, so a close that was posted but has not
        // run yet is still counted.
        auto calls = host.calls();
        return std::find(calls.begin(), calls.end(), "close") != calls.end();
    }

    SilentPrintRequest request;
    FakePrinterDirectory printers;
    FakeRawSpooler raw;
    FakePageSpooler pages;
    StageRecorder recorder;
    PrintStageLog log = recorder.log();
    // host is declared below and is not yet built here, so the view's constructor may keep the
    // reference but must not call it.
    HiddenPrintView view{host, printers, log, kQuick};
    // Last, so its main thread has run out before the views it calls are gone.
    FakePrintWebView host;
};

struct ProviderCase {
    const char* name;
    std::string provider;
    std::string label;
    std::vector<std::string> stages;
    // On Linux the line names what prints, not Windows.
    std::string accepted;
};

void PrintTo(const ProviderCase& c, std::ostream* os) { *os << c.name; }

class ProviderStagesTest : public HiddenPrintViewTest, public ::testing::WithParamInterface<ProviderCase> {};

TEST_P(ProviderStagesTest, EachProviderWritesItsStagesInOrder) {
    const auto& c = GetParam();
    auto printed = print(c.provider);
    ASSERT_TRUE(printed.ok()) << printed.error();
    EXPECT_EQ(printed.value().provider, c.label);
    EXPECT_EQ(stages_of("op"), c.stages);
    // The accepted line differs by provider, while the provider label in the result keeps its
    // windows- prefix on Linux too.
    EXPECT_EQ(message_of("spooler-accepted"), c.accepted);
    for (const auto& line : recorder.lines()) {
        EXPECT_EQ(line.message.find("Windows"), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find("WebView2"), std::string::npos) << line.message;
    }
    // A successful print leaves the window open for the next one.
    EXPECT_FALSE(closed());
}

// The stages shared by every print that gets as far as a ready page in a new window.
const std::vector<std::string> kRenderStages{"command-started", "webview-created", "html-injected", "render-ready"};

// Takes the list by value, so the shared kRenderStages is not changed.
std::vector<std::string> then(std::vector<std::string> stages, std::initializer_list<std::string> more) {
    stages.insert(stages.end(), more);
    return stages;
}

INSTANTIATE_TEST_SUITE_P(
    Providers, ProviderStagesTest,
    ::testing::Values(
        ProviderCase{"webview2", "webview2", "windows-webview2", then(kRenderStages, {"spooler-requested", "spooler-accepted"}),
                     "Print job accepted by the print system from the print web view"},
        ProviderCase{"escpos", "escpos", "windows-escpos", then(kRenderStages, {"raster-captured", "spooler-accepted"}),
                     "Print job accepted by the print system on the ESC/POS raster path"},
        ProviderCase{"gdi", "windows-gdi", "windows-gdi", then(kRenderStages, {"raster-captured", "spooler-accepted"}),
                     "Print job accepted by the print system on the page raster path"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HiddenPrintViewTest, TheWindowIsBuiltAtThePageSizeThenResizedToTheReadyHeight) {
    ASSERT_TRUE(print("webview2").ok());
    // The sizes fit 96 pixels to the inch rounded up: 80 mm is 302.4 and becomes 303, and 200 mm
    // is 755.9 and becomes 756. The fake's probe answers 97 mm, which is 366.6 and becomes 367,
    // and the print then uses the 97 mm instead of the 200 mm from the page rule.
    EXPECT_EQ(host.calls(), (std::vector<std::string>{"build 303x756", "title Quillmar Print Loading", "load",
                                                      "resize 303x367", "print Receipt x1 80x97"}));
    EXPECT_EQ(message_of("webview-created"), "Hidden WebView created for 80.0mm print job");
    EXPECT_EQ(message_of("spooler-requested"), "Print job handed to the print web view's direct print");
    EXPECT_THAT(message_of("render-ready"),
                ::testing::MatchesRegex(R"(Print content ready after [0-9]+ms; media=80\.0x97\.0mm; )"
                                        R"(variableHeight=false; strategy=exact-media)"));
}

TEST_F(HiddenPrintViewTest, EachPrintLoadsItsOwnHtmlAsADocumentAndRunsTheReadinessScriptInIt) {
    ASSERT_TRUE(print("webview2").ok());
    EXPECT_EQ(host.last_html, "<style>@page { size: 80mm 200mm }</style><p>receipt");
    // The readiness script is handed over together with the document, and its starting height is
    // the 200 mm read from the page rule.
    EXPECT_THAT(host.last_script, ::testing::StartsWith("\n(async () => {"));
    EXPECT_THAT(host.last_script, ::testing::HasSubstr("let heightMm = 200;"));
}

// Until the new document has committed, the view still holds the last one,
// whose ready height must not count.
TEST_F(HiddenPrintViewTest, ADocumentThatNeverCommitsIsNeverProbedAndFailsAsNotReady) {
    host.commit_documents = false;
    auto printed = print("webview2");
    ASSERT_FALSE(printed.ok());
    EXPECT_EQ(printed.error(), "Render print WebView: content did not become ready before spooler submission");
    // closed() has to come before the probe count is read, since it waits for the main thread,
    // which is the one that counts.
    EXPECT_TRUE(closed());
    EXPECT_EQ(host.probes, 0);
    EXPECT_EQ(stages_of("op"), (std::vector<std::string>{"command-started", "webview-created", "html-injected",
                                                         "render-ready-timeout"}));
}

TEST_F(HiddenPrintViewTest, AViewAlreadyAtTheReadyHeightIsNeitherResizedNorWaitedFor) {
    PrintViewTimeouts patient = kQuick;
    // If the view did wait to settle, the print would take at least 10 seconds and miss the 5
    // second limit below.
    patient.settle = 10s;
    HiddenPrintView view_at_page_size(host, printers, log, patient);
    // 200 mm is the height the window was built with, so there is no resize in the call list.
    host.probe = [] { return std::optional<std::string>("200"); };
    PrintPlatform platform{view_at_page_size, printers, raw, pages};
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(run_print_pipeline(request, platform, log).ok());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_EQ(host.calls(), (std::vector<std::string>{"build 303x756", "title Quillmar Print Loading", "load",
                                                      "print Receipt x1 80x200"}));
}

TEST_F(HiddenPrintViewTest, TheSecondPrintReusesTheWindow) {
    ASSERT_TRUE(print("webview2").ok());
    request.operationId = "second";
    request.measureVariableHeight = true;
    ASSERT_TRUE(print("webview2").ok());
    // Index 0 is command-started, so index 1 tells whether the window was created or reused.
    EXPECT_EQ(stages_of("second")[1], "webview-reused");
    EXPECT_EQ(message_of("webview-reused"), "Hidden WebView reused for 80.0mm print job");
    auto calls = host.calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "build 303x756"), 1);
    // A measured page starts one pixel high.
    EXPECT_EQ(calls[5], "resize 303x1");
}

// The padded, upper-case name is matched to the queue Kitchen, and the host is given the queue's
// spelling. With driver-form the paper is the 58 x 210 mm the directory reports, not the page
// rule's 80 x 200 or the probed height, and the page rule in the script leaves the size to the
// driver.
TEST_F(HiddenPrintViewTest, DirectPrintUsesTheQueuesOwnSpellingAndTheDriverFormRule) {
    request.printerName = "  KITCHEN ";
    request.copies = 3;
    request.renderStrategy = "driver-form";
    request.orientation = "landscape";
    printers.media = PageSizeMm{58, 210};
    ASSERT_TRUE(print("webview2").ok());
    EXPECT_EQ(host.calls().back(), "print Kitchen x3 58x210 driver-form landscape");
    EXPECT_THAT(host.last_script, ::testing::HasSubstr("@page { size: auto; margin: 0 !important; }"));
}

TEST_F(HiddenPrintViewTest, DriverFormWithoutTheQueuesPaperLeavesThePaperOpen) {
    request.renderStrategy = "driver-form";
    ASSERT_TRUE(print("webview2").ok());
    // The directory was given no paper size here, and 0x0 is how the settings say that none is
    // fixed.
    EXPECT_EQ(host.calls().back(), "print Receipt x1 0x0 driver-form");
}

TEST_F(HiddenPrintViewTest, LandscapeCountsOnlyWithDriverForm) {
    request.orientation = "landscape";
    ASSERT_TRUE(print("webview2").ok());
    // The orientation is dropped without an error, and the paper keeps its exact size.
    EXPECT_EQ(host.calls().back(), "print Receipt x1 80x97");
}

struct FailureCase {
    const char* name;
    std::string provider;
    // Runs before the print and sets up the one thing that goes wrong.
    std::function<void(FakePrintWebView&, FakePrinterDirectory&, SilentPrintRequest&)> arrange;
    std::string error;
    bool closed;
    std::vector<std::string> stages; // before "failed", which the service writes
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class FailureTest : public HiddenPrintViewTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailureTest, EachFailureHasItsTextAndClosesTheViewOnlyWhenItMust) {
    const auto& c = GetParam();
    c.arrange(host, printers, request);
    auto printed = print(c.provider);
    ASSERT_FALSE(printed.ok());
    EXPECT_EQ(printed.error(), c.error);
    // Each error text must also be in the shared list of known print failures, so a new or
    // reworded failure has to be added there as well.
    EXPECT_TRUE(testing::listed_print_failure(printed.error())) << printed.error();
    EXPECT_EQ(closed(), c.closed);
    EXPECT_EQ(stages_of("op"), c.stages);
}

const std::string kEnded = "The event loop has ended";

// The view closes when the injection fails, the page never gets ready, or the print cannot be
// posted or goes unanswered. It stays open when the printer is not found, when the print answers
// with an error, and for every capture failure listed here. The rows that fail before a window
// exists have nothing to close. The time-out text says 20 seconds whatever limit the test sets.
INSTANTIATE_TEST_SUITE_P(
    Rows, FailureTest,
    ::testing::Values(
        FailureCase{"unknown_provider", "ESCPOS", [](auto&, auto&, auto&) {}, "Unknown print provider: ESCPOS", false,
                    {"command-started"}},
        FailureCase{"build_fails", "webview2", [](auto& host, auto&, auto&) { host.build_error = "no display"; },
                    "Create hidden print WebView: no display", false, {"command-started"}},
        FailureCase{"window_unreachable", "webview2", [](auto& host, auto&, auto&) { host.fail_post = 1; },
                    "Create hidden print WebView: " + kEnded, false, {"command-started"}},
        // Posts: the window, the title, the injection.
        FailureCase{"injection", "webview2", [](auto& host, auto&, auto&) { host.fail_post = 3; },
                    "Inject receipt HTML: " + kEnded, true, {"command-started", "webview-created"}},
        FailureCase{"never_ready", "webview2",
                    [](auto& host, auto&, auto&) { host.probe = [] { return std::optional<std::string>("null"); }; },
                    "Render print WebView: content did not become ready before spooler submission", true,
                    {"command-started", "webview-created", "html-injected", "render-ready-timeout"}},
        // Then the probe, the resize and the print.
        FailureCase{"print_unreachable", "webview2", [](auto& host, auto&, auto&) { host.fail_post = 6; },
                    "Access print WebView: " + kEnded, true, kRenderStages},
        FailureCase{"print_times_out", "webview2",
                    [](auto& host, auto&, auto&) { host.print_result = [] { return std::optional<Result<void>>(); }; },
                    "WebView2 direct printing timed out after 20 seconds", true, then(kRenderStages, {"spooler-requested"})},
        FailureCase{"print_fails", "webview2",
                    [](auto& host, auto&, auto&) {
                        // The print does answer, only with an error, so the text is passed on
                        // unchanged and the view is kept.
                        host.print_result = [] {
                            return std::optional<Result<void>>(make_error("The selected printer is unavailable or offline"));
                        };
                    },
                    "The selected printer is unavailable or offline", false, then(kRenderStages, {"spooler-requested"})},
        FailureCase{"unknown_printer", "webview2", [](auto&, auto& printers, auto& request) {
                        // The default printer is still set, so this row also shows that a name
                        // which is not found does not fall back to the default.
                        printers.names = {"Other"};
                        request.printerName = "Receipt";
                    },
                    "The selected printer is unavailable or offline", false, kRenderStages},
        FailureCase{"no_default_printer", "webview2", [](auto&, auto& printers, auto&) { printers.default_name.reset(); },
                    "The selected printer is unavailable or offline", false, kRenderStages},
        FailureCase{"printer_list_fails", "webview2",
                    [](auto&, auto& printers, auto& request) {
                        // A failed listing keeps its own text behind a prefix and is not reported
                        // as an unavailable printer.
                        printers.enumeration_error = "cupsd is gone (1)";
                        request.printerName = "Receipt";
                    },
                    "Select printer: cupsd is gone (1)", false, kRenderStages},
        FailureCase{"capture_unreachable", "escpos", [](auto& host, auto&, auto&) { host.fail_post = 6; },
                    "Access print WebView for raster capture: " + kEnded, false, kRenderStages},
        FailureCase{"capture_fails", "escpos",
                    [](auto& host, auto&, auto&) {
                        // Here the callback is answered with an error, while the next row drops it
                        // unanswered and gets the text about the closed callback.
                        host.raster = [] {
                            return std::optional<Result<PrintRaster>>(
                                make_error("Parse raster script result: invalid type: null, expected a string at line 1 column 4"));
                        };
                    },
                    "Parse raster script result: invalid type: null, expected a string at line 1 column 4", false, kRenderStages},
        FailureCase{"capture_dropped", "windows-gdi",
                    [](auto& host, auto&, auto&) { host.raster = [] { return std::optional<Result<PrintRaster>>(); }; },
                    "Raster capture callback closed", false, kRenderStages},
        FailureCase{"raster_without_its_pixels", "windows-gdi",
                    [](auto& host, auto&, auto&) {
                        // A 1x1 raster needs 4 bytes of RGBA and this one has none. The check
                        // comes after the capture is logged, so raster-captured is among the
                        // stages.
                        host.raster = [] { return std::optional<Result<PrintRaster>>(PrintRaster{1, 1, {}}); };
                    },
                    "Invalid print raster dimensions: 1x1 contains 0 bytes", false,
                    then(kRenderStages, {"raster-captured"})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HiddenPrintViewTest, TheProbeGivesUpAfterAboutThreeSeconds) {
    // Built without the quick limits, so this view uses the default ones and the test really takes
    // about three seconds.
    HiddenPrintView patient(host, printers, log);
    host.probe = [] { return std::optional<std::string>("null"); };
    PrintPlatform platform{patient, printers, raw, pages};
    const auto start = std::chrono::steady_clock::now();
    auto printed = run_print_pipeline(request, platform, log);
    const auto waited = std::chrono::steady_clock::now() - start;
    ASSERT_FALSE(printed.ok());
    EXPECT_GE(waited, 3s);
    EXPECT_LT(waited, 5s);
    // No height was ever accepted, so the message still gives the page rule's 200 mm.
    EXPECT_THAT(message_of("render-ready-timeout"),
                ::testing::MatchesRegex(R"(Print content ready after 3[0-9]{3}ms; media=80\.0x200\.0mm; .*)"));
    EXPECT_TRUE(closed()); // and the main thread is done with this view
}

TEST_F(HiddenPrintViewTest, ProbeAnswersThatAreNotAHeightAreRetried) {
    // Zero, a negative number, a quoted number, a boolean and a number too large for a double are
    // all passed over. Only the last answer, 97.0, is a usable height, and min() repeats it should
    // the probe be asked again.
    std::vector<std::string> answers{"0", "-5", "\"97\"", "true", "1e999", "97.0"};
    std::size_t next = 0;
    host.probe = [&] { return std::optional<std::string>(answers[std::min(next++, answers.size() - 1)]); };
    auto printed = print("webview2");
    ASSERT_TRUE(printed.ok()) << printed.error();
    // Reading the calls also waits for the main thread, so no probe is still using the two local
    // variables when the test ends.
    EXPECT_EQ(host.calls().back(), "print Receipt x1 80x97");
}

TEST_F(HiddenPrintViewTest, ALatePrintCompletionAfterTheTimeOutIsHarmless) {
    // Stays set for both prints, so neither gets an answer from the host itself.
    host.keep_print_callback = true;
    auto first = print("webview2");
    ASSERT_FALSE(first.ok());
    EXPECT_EQ(first.error(), "WebView2 direct printing timed out after 20 seconds");
    auto late = std::move(host.kept_print);
    // Posted work runs in order, so the late success is delivered before anything the second print
    // posts. Had it reached the second print, that print would have succeeded instead of timing
    // out.
    ASSERT_TRUE(late);
    (void)host.post([late] { late(Result<void>()); });

    // The next print has a slot of its own: the late success is not its answer.
    request.operationId = "next";
    auto second = print("webview2");
    ASSERT_FALSE(second.ok());
    EXPECT_EQ(second.error(), "WebView2 direct printing timed out after 20 seconds");
    // The time-out closed the first window, so the second print had to create its own.
    EXPECT_EQ(stages_of("next")[1], "webview-created");
}

TEST_F(HiddenPrintViewTest, AfterAClosingFailureTheNextPrintBuildsANewWindow) {
    // A null height is never accepted, so the first print runs out of time and closes the view.
    host.probe = [] { return std::optional<std::string>("null"); };
    ASSERT_FALSE(print("webview2").ok());
    host.probe = [] { return std::optional<std::string>("97"); };
    request.operationId = "next";
    ASSERT_TRUE(print("webview2").ok());
    EXPECT_EQ(stages_of("next")[1], "webview-created");
}

TEST_F(HiddenPrintViewTest, ThePrewarmAndARacingPrintBuildOneWindow) {
    // The delay is zero, so the prewarm and the print really compete for the window.
    auto prewarmed = std::async(std::launch::async, [&] { prewarm_print_worker(view, log, 0ms); });
    ASSERT_TRUE(print("webview2").ok());
    // The prewarm has to be finished before the calls and its log lines are read.
    prewarmed.get();
    auto calls = host.calls();
    // Matches by prefix because either side may win: the prewarm builds at 1x1 and the print at
    // 303x756.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.starts_with("build"); }), 1);
    // The prewarm counts as completed even when the print had already built the window.
    EXPECT_EQ(stages_of("print-worker"), std::vector<std::string>{"prewarm-completed"});
}

TEST_F(HiddenPrintViewTest, APrewarmThatCannotBuildLogsItsFailure) {
    host.build_error = "no display";
    // Returns normally when the build fails, so the log line is where the failure shows. Its
    // prefix differs from the one a print gives for the same build error.
    prewarm_print_worker(view, log, 0ms);
    ASSERT_EQ(stages_of("print-worker"), std::vector<std::string>{"prewarm-failed"});
    EXPECT_EQ(message_of("prewarm-failed"), "Prewarm hidden print WebView: no display");
    // The failed build is tried once, and neither a title nor a close follows it.
    EXPECT_EQ(host.calls(), std::vector<std::string>{"build 1x1"});
}

} // namespace
} // namespace quillmar::printing
