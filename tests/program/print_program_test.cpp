// print_silent through the real program: the hidden print web view, the GTK
// print backends and a private cupsd.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <vector>

#include "printing/cups_harness.h"
#include "printing/escpos_raster.h"
#include "program/child_process.h"
#include "program/program_env.h"
#include "program/recorded_program.h"
#include "program/recording_server.h"
#include "program/web_driver.h"
#include "program/web_processes.h"
#include "program/x11_window.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

namespace quillmar::testing {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// An upper limit for polling, not a fixed delay: the eventually calls that use it go on as soon as
// their condition holds.
constexpr auto kStartTime = 60s;

// Run through execute_async, where WebDriver appends its own callback as the last argument; the
// two before it are the command's name and its arguments. A rejection is also handed to that
// callback, as ok false with the error, so a failing command returns a value the test can compare
// instead of running into the script time-out.
constexpr const char* kInvoke = R"js(
  var done = arguments[arguments.length - 1];
  window.__QUILLMAR_INTERNALS__.invoke(arguments[0], arguments[1]).then(
    function (value) { done({ ok: true, value: value }); },
    function (error) { done({ ok: false, error: error }); });
)js";

// An 80 mm receipt.
const std::string kReceipt = R"(<!doctype html><html><head><style>
@page { size: 80mm 120mm; margin: 0 }
body { margin: 0; font: 12px sans-serif }
</style></head><body><h1>Receipt 42</h1><p>Coffee 2.50</p></body></html>)";

// A receipt whose script rasterises its markup as the page does: an SVG
// image with foreignObject drawn into a canvas, which taints the canvas. The
// markup is width x 16 px on white, black in its left or right half.
std::string raster_receipt(int width, bool black_left) {
    // The division is whole, so the width should be even for two equal halves: 64 gives 32 and 640
    // gives 320. The half serves both as the black block's width and, when black is on the right,
    // as its left margin.
    const std::string w = std::to_string(width), half = std::to_string(width / 2);
    // The braces inside the script keep svg and image in block scope; declared at the top level, a
    // second print in the same global scope would fail on the repeated const. The ready flag is
    // lowered before the image starts loading and raised by both handlers, so an image that fails
    // to load shows up as wrong dots and not as a readiness time-out.
    return R"(<!doctype html><html><head><style>
@page { size: 80mm 40mm; margin: 0 }
body { margin: 0 }
</style></head><body><canvas width=")" + w + R"(" height="16" style="width: 80mm"></canvas><script>
// Every print's document shares the reused view's global scope.
{
window.__quillmarRasterReady = false;
const svg = '<svg xmlns="http://www.w3.org/2000/svg" width=")" + w + R"(" height="16"><foreignObject width=")" + w +
           R"(" height="16">' +
  '<div xmlns="http://www.w3.org/1999/xhtml" style="margin:0;width:)" + w + R"(px;height:16px">' +
  '<div style="margin-left:)" + (black_left ? "0" : half) + R"(px;width:)" + half + R"(px;height:16px;background:#000"></div></div></foreignObject></svg>';
const image = new Image();
image.onload = () => {
  const context = document.querySelector("canvas").getContext("2d");
  context.fillStyle = "#fff";
  context.fillRect(0, 0, )" + w + R"(, 16);
  context.drawImage(image, 0, 0);
  window.__quillmarRasterReady = true;
};
image.onerror = () => { window.__quillmarRasterReady = true; };
image.src = "data:image/svg+xml;charset=utf-8," + encodeURIComponent(svg);
}
</script></body></html>)";
}

const std::string kRasterReceipt = raster_receipt(64, true);

// The pixels raster_receipt should produce, computed without a browser so that the two can be
// compared. The arguments must match those given to raster_receipt, with the height at its fixed
// 16.
printing::PrintRaster halves(std::uint32_t width, std::uint32_t height, bool black_left) {
    printing::PrintRaster raster{width, height, {}};
    for (std::uint32_t y = 0; y < height; ++y) {
        // The outer loop is over rows because the pixels are stored row by row, four bytes each.
        for (std::uint32_t x = 0; x < width; ++x) {
            // Comparing the two booleans serves both layouts. With width 64 and black_left true, x
            // = 31 gives true == true and so 0, while x = 32 gives 255; with black_left false the
            // same two pixels come out the other way round.
            const std::uint8_t v = (x < width / 2) == black_left ? 0 : 255;
            raster.rgba.insert(raster.rgba.end(), {v, v, v, 255});
        }
    }
    return raster;
}

// One program with automation, a private cupsd with a receipt queue, a raw
// ESC/POS queue and a PDF queue, shared by the cases of this process.
class PrintProgramTest : public ::testing::Test {
protected:
    // Runs once before the first case. The queues exist before any program starts, and jobs stay
    // in them from one case to the next, which is why the count of jobs already read is static
    // too.
    static void SetUpTestSuite() {
        auto started = CupsHarness::start();
        ASSERT_TRUE(started.ok()) << started.error();
        // Ownership passes to the raw static pointer, so the daemon ends in TearDownTestSuite and
        // not at some point during static destruction.
        cupsd_ = std::move(started).value().release();
        ASSERT_TRUE(cupsd_->add_pdf_queue("Receipt").ok());
        ASSERT_TRUE(cupsd_->add_capture_queue("Kitchen").ok());
        // Cases that give no printerName rely on this default: their jobs are then read from
        // Receipt.
        ASSERT_TRUE(cupsd_->set_default("Receipt").ok());
    }
    static void TearDownTestSuite() {
        // Deleting a null pointer does nothing, so this also holds when the start failed and the
        // pointer was never set.
        delete cupsd_;
        cupsd_ = nullptr;
    }

    // Each case gets a new program with its own user folders, while the print daemon is shared.
    // The environment goes to the driver, which starts the program through the recording wrapper;
    // the wrapper is what later gives the case the process id and the exit code.
    void SetUp() override {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "the program tests need a display";
        driver_ = std::make_unique<WebDriver>(user_folders_env(dir_.path(), true));
        program_ = std::make_unique<RecordedProgram>(dir_.path() / "program", QUILLMAR_PROGRAM, false);
        driver_->start_session(program_->wrapper().string());
        // The prewarm has to be logged before a case prints. Otherwise the first print would race
        // with it, and the stage lists that expect webview-reused could differ from run to run.
        ASSERT_TRUE(eventually([&] { return stages("print-worker").size() == 1; }, kStartTime)) << log();
    }

    // Reads the file anew on each call, so a condition polled by eventually sees what the program
    // has written since.
    std::string log() const { return read_file(dir_.path() / "local" / "Quillmar" / "logs" / "quillmar.jsonl"); }

    // The stage names of one operation, in log order.
    std::vector<std::string> stages(const std::string& operation_id) const {
        // Operations are told apart by id alone, so two prints under one id in the same case would
        // run together into one list.
        std::vector<std::string> names;
        std::istringstream lines(log());
        for (std::string line; std::getline(lines, line);) {
            // Parsing without exceptions turns a broken line into a discarded value, which
            // is_object refuses. The log is read while the program writes it, so the last line can
            // be half finished; a later poll picks it up whole.
            const json entry = json::parse(line, nullptr, false);
            // A record with the wanted id must also carry a stage, which is read here without a
            // check.
            if (entry.is_object() && entry.value("operationId", "") == operation_id) names.push_back(entry["stage"]);
        }
        return names;
    }

    // Blocks until the command has resolved or been rejected, so the outcome is settled when a
    // case goes on to look at the stages and the queue. The arguments are taken by value because
    // the operation id is added to them.
    json print(const std::string& operation_id, json args) {
        args["operationId"] = operation_id;
        return driver_->execute_async(kInvoke, json::array({"print_silent", args}));
    }

    // The one job the queue received since the last call.
    std::string next_job(const std::string& queue) {
        // The daemon's list holds the jobs of earlier cases as well, so seen_ marks where the
        // unread ones begin. With two jobs read and three in the list, index 2 is returned and the
        // count becomes 3. A queue not asked for before starts at 0.
        auto jobs = cupsd_->wait_for_jobs(queue);
        EXPECT_TRUE(jobs.ok()) << jobs.error();
        // With nothing new the count stays as it was and the empty string makes the caller's own
        // check fail.
        if (!jobs.ok() || jobs.value().size() <= seen_[queue]) return "";
        // One job is taken per call. A case that prints must therefore take its job even if it has
        // no interest in it, or the next case on that queue would be handed the old one.
        return jobs.value()[seen_[queue]++];
    }

    // Has a file of its own, so it leaves the job.pdf of pdf_tool alone.
    std::string pdf_text(const std::string& pdf) {
        write_file(dir_.path() / "text.pdf", pdf);
        return command_output("pdftotext " + (dir_.path() / "text.pdf").string() + " -");
    }

    // Leaves the document behind as job.pdf; the raster case renders that file after its last call
    // here.
    std::string pdf_tool(const std::string& tool, const std::string& pdf) {
        write_file(dir_.path() / "job.pdf", pdf);
        return command_output(tool + " " + (dir_.path() / "job.pdf").string());
    }

    static CupsHarness* cupsd_;
    // Jobs already read, by queue. Static like the daemon: a count that started again with each
    // case would return the jobs of the cases before it.
    static std::map<std::string, std::size_t> seen_;
    // Declared before the program and the driver because members are destroyed in reverse order:
    // the driver goes first, then the program's record, and the folder they work in last.
    TempDir dir_;
    std::unique_ptr<RecordedProgram> program_;
    std::unique_ptr<WebDriver> driver_;
};

CupsHarness* PrintProgramTest::cupsd_ = nullptr;
std::map<std::string, std::size_t> PrintProgramTest::seen_;

TEST_F(PrintProgramTest, PrewarmThenAReceiptArrivesAsAPdfOfItsPageSizeAndTheViewIsReused) {
    EXPECT_EQ(stages("print-worker"), std::vector<std::string>{"prewarm-completed"});
    // The queue was added as Receipt; the lower-case name checks that the letter case of a
    // printer's name does not matter.
    const json first = print("op-1", {{"html", kReceipt}, {"printerName", "receipt"}});
    // The whole answer is compared, so an additional field would fail the case as much as a wrong
    // one.
    ASSERT_EQ(first, (json{{"ok", true}, {"value", {{"status", "printed"}, {"provider", "windows-webview2"}}}})) << log();
    EXPECT_EQ(stages("op-1"), (std::vector<std::string>{"command-started", "webview-reused", "html-injected",
                                                        "render-ready", "spooler-requested", "spooler-accepted"}));
    // PDF sizes are in points, 72 to the inch: 80 mm is 80 / 25.4 x 72 = 226.8 and 120 mm is
    // 340.2, hence 227 x 340 below.
    const std::string pdf = next_job("Receipt");
    ASSERT_THAT(pdf, StartsWith("%PDF-"));
    // 80 x 120 mm.
    EXPECT_THAT(pdf_tool("pdfinfo", pdf), HasSubstr("Page size:       227 x 340 pts")) << pdf_tool("pdfinfo", pdf);

    // Without a printer name this one has to arrive at the default queue.
    const json second = print("op-2", {{"html", kReceipt}});
    ASSERT_EQ(second["ok"], true) << second;
    // Index 1 is the stage after command-started, where the log tells whether the view was kept or
    // built anew.
    EXPECT_EQ(stages("op-2")[1], "webview-reused");
    EXPECT_THAT(next_job("Receipt"), StartsWith("%PDF-"));
}

TEST_F(PrintProgramTest, DirectPrintIsAtExactlyOneHundredPercent) {
    // A narrow block on an 80 mm page, beside blank content wider than the
    // page: nothing may stretch or shrink it to fit.
    const std::string html = R"(<!doctype html><html><head><style>
@page { size: 80mm 60mm; margin: 0 }
body { margin: 0 }
div { width: 40mm; height: 20mm; background: #000 }
p { width: 120mm; height: 1mm; margin: 0 }
</style></head><body><div></div><p></p></body></html>)";
    // Shrinking the 120 mm paragraph to the 80 mm page would scale everything by two thirds and
    // leave the block about 26.7 mm wide, far outside the tolerance checked below.
    const json printed = print("op-scale", {{"html", html}});
    ASSERT_EQ(printed["ok"], true) << printed << log();
    const std::string pdf = next_job("Receipt");
    ASSERT_THAT(pdf, StartsWith("%PDF-"));
    // 254 dots per inch: ten pixels a millimetre.
    write_file(dir_.path() / "scale.pdf", pdf);
    // A name without its ending: with -singlefile, pdftoppm adds .pgm and no page number.
    const std::string pgm = (dir_.path() / "scale").string();
    ASSERT_TRUE(run_command("pdftoppm -r 254 -gray -singlefile '" + (dir_.path() / "scale.pdf").string() + "' '" +
                            pgm + "'"));
    std::istringstream image(read_file(pgm + ".pgm"));
    std::string magic;
    int width = 0, height = 0, max = 0;
    image >> magic >> width >> height >> max;
    // Drops the single whitespace byte between the header and the pixels. Formatted reading stops
    // in front of it, and if it stayed, every pixel would be shifted by one and the size check
    // would fail.
    image.get();
    ASSERT_EQ(magic, "P5");
    std::string pixels((std::istreambuf_iterator<char>(image)), std::istreambuf_iterator<char>());
    // One byte per pixel is what the indexing below counts on.
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(width) * height);
    // The box starts inside out, so the first dark pixel sets all four edges. A page without ink
    // leaves right at -1 and left at width, which the assertion after the loops catches.
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The cast matters where char is signed: white, 255, would read as -1 and count as
            // ink.
            if (static_cast<unsigned char>(pixels[static_cast<std::size_t>(y) * width + x]) >= 128) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    ASSERT_GE(right, left) << "no ink on the page";
    // Both edge pixels belong to the block, hence the + 1: 400 columns at ten per millimetre are
    // 40.0 mm. The tolerance of 0.3 mm allows three pixels for soft edges.
    EXPECT_NEAR((right - left + 1) / 10.0, 40.0, 0.3);
    EXPECT_NEAR((bottom - top + 1) / 10.0, 20.0, 0.3);
}

TEST_F(PrintProgramTest, DriverFormPrintsOnTheQueuesOwnPaper) {
    // The same receipt as in the first case, so the difference in page size comes from the render
    // strategy alone: 200 mm is 566.9 points, against 340 for the document's own 120 mm.
    const json printed = print("op-driver", {{"html", kReceipt}, {"renderStrategy", "driver-form"}});
    ASSERT_EQ(printed["ok"], true) << printed << log();
    const std::string pdf = next_job("Receipt");
    ASSERT_THAT(pdf, StartsWith("%PDF-"));
    // The queue's 80 x 200 mm, not the document's 80 x 120 mm.
    EXPECT_THAT(pdf_tool("pdfinfo", pdf), HasSubstr("Page size:       227 x 567 pts"));
}

TEST_F(PrintProgramTest, TheRasterisedMarkupArrivesAsEscPosDotsAndAsAPdfPage) {
    const json escpos = print("op-escpos", {{"html", kRasterReceipt}, {"printProvider", "escpos"},
                                            {"printerName", "kitchen"}, {"printableWidthMm", 16}});
    ASSERT_EQ(escpos, (json{{"ok", true}, {"value", {{"status", "printed"}, {"provider", "windows-escpos"}}}})) << log();
    // Up to render-ready the stages are those of a direct print; after that the capture takes the
    // place of spooler-requested.
    EXPECT_EQ(stages("op-escpos"),
              (std::vector<std::string>{"command-started", "webview-reused", "html-injected", "render-ready",
                                        "raster-captured", "spooler-accepted"}));
    // The size is that of the canvas's own pixels. Its style stretches it to 80 mm on the page,
    // about 302 CSS pixels, and that must not show up in the capture.
    EXPECT_THAT(log(), HasSubstr("Raster captured at 64x16 for escpos"));
    // The expected job is built from computed pixels by the ESC/POS builder itself, so this case
    // checks what the capture delivers and how the bytes travel, not the encoding. The leading 16
    // has to match the printableWidthMm of the request.
    auto expected = printing::build_escpos_raster(halves(64, 16, true), {16, 203, 4, true});
    ASSERT_TRUE(expected.ok());
    // Byte for byte, which also shows that nothing on the way through the raw queue filtered the
    // job.
    EXPECT_EQ(next_job("Kitchen"), std::string(expected.value().begin(), expected.value().end()));

    const json page = print("op-gdi", {{"html", kRasterReceipt}, {"printProvider", "windows-gdi"}});
    ASSERT_EQ(page["ok"], true) << page << log();
    const std::string pdf = next_job("Receipt");
    ASSERT_THAT(pdf, StartsWith("%PDF-"));
    // The image is embedded with its own 64 x 16 pixels; enlarging it to the paper is left to
    // whoever renders the PDF.
    EXPECT_THAT(pdf_tool("pdfimages -list", pdf), HasSubstr(" 64    16 "));
    // At the queue's 203 dpi the image fills the 72 mm from the 4 mm margin
    // (575 x 144 dots): black on the left, white on the right.
    command_output("pdftoppm -r 203 -gray " + (dir_.path() / "job.pdf").string() + " " + (dir_.path() / "page").string());
    const std::string pgm = read_file(dir_.path() / "page-1.pgm");
    int width = 0, height = 0, offset = 0;
    // The %n does not count as a conversion, so two is the full result. It leaves offset just
    // behind the 255, and the pixels start one whitespace byte later, hence the + 1 in the size
    // check and in dot.
    ASSERT_EQ(std::sscanf(pgm.c_str(), "P5 %d %d 255%n", &width, &height, &offset), 2);
    // 80 mm at 203 dpi are 639.4 dots, which make a page 640 pixels wide.
    ASSERT_EQ(width, 640);
    ASSERT_EQ(pgm.size(), static_cast<std::size_t>(offset + 1 + width * height));
    auto dot = [&](int x, int y) { return static_cast<unsigned char>(pgm[offset + 1 + y * width + x]); };
    // The 4 mm margin is 32 dots. From there the image spans 575, so 100 falls in its left half
    // and 450 in its right. The third point has the x of the black one but lies below the image,
    // where the paper must be blank.
    EXPECT_EQ(dot(32 + 100, 70), 0);
    EXPECT_EQ(dot(32 + 450, 70), 255);
    EXPECT_EQ(dot(32 + 100, 200), 255);
}

TEST_F(PrintProgramTest, ACanvasWiderThanThePageIsCapturedWhole) {
    // Black is on the right on purpose. The page is about 303 CSS pixels wide and the black begins
    // at pixel 320, so a capture cut off at the page's edge would be plain white.
    const json escpos = print("op-wide", {{"html", raster_receipt(640, false)}, {"printProvider", "escpos"},
                                          {"printerName", "kitchen"}, {"printableWidthMm", 80}});
    ASSERT_EQ(escpos["ok"], true) << escpos << log();
    EXPECT_THAT(log(), HasSubstr("Raster captured at 640x16 for escpos"));
    auto expected = printing::build_escpos_raster(halves(640, 16, false), {80, 203, 4, true});
    ASSERT_TRUE(expected.ok());
    EXPECT_EQ(next_job("Kitchen"), std::string(expected.value().begin(), expected.value().end()));
}

// Stripes of exact colours, some of them translucent, drawn straight into
// the canvas: the printed dots follow each stripe's colour and alpha as the
// page's script drew them.
TEST_F(PrintProgramTest, TranslucentAndGreyPixelsArriveAsTheirOwnDots) {
    // The style is what the script draws with and rgba the pixel it should leave in the canvas, so
    // both must be changed together.
    struct Stripe {
        const char* style;
        std::array<std::uint8_t, 4> rgba;
    };
    // Alpha is scaled to 255 and rounded: 0.2 gives 51, 0.1 gives 25.5 and so 26, 0.5 gives 127.5
    // and so 128. The colour parts stay as written and are not multiplied by the alpha.
    const std::vector<Stripe> stripes{{"#000", {0, 0, 0, 255}},
                                      {"rgba(0,0,0,0.2)", {0, 0, 0, 51}},
                                      {"rgba(0,0,0,0.1)", {0, 0, 0, 26}},
                                      {"#808080", {128, 128, 128, 255}},
                                      {"#aaaaaa", {170, 170, 170, 255}},
                                      {"rgba(128,128,128,0.5)", {128, 128, 128, 128}},
                                      {"rgba(200,200,200,0.5)", {200, 200, 200, 128}},
                                      {"#fff", {255, 255, 255, 255}},
                                      {"rgba(0,0,0,0)", {0, 0, 0, 0}}};
    constexpr std::uint32_t kStripe = 8, kHeight = 12;
    std::string draw;
    // Nine stripes of 8 pixels make a raster 72 wide and 12 high; the width follows the list when
    // a stripe is added.
    printing::PrintRaster expected{kStripe * static_cast<std::uint32_t>(stripes.size()), kHeight, {}};
    for (std::size_t i = 0; i < stripes.size(); ++i) {
        // The third stripe, for example, starts at x = 16. The stripes do not overlap and the
        // canvas begins transparent, so nothing lies beneath a translucent one to mix with its
        // colour.
        draw += "c.fillStyle = '" + std::string(stripes[i].style) + "'; c.fillRect(" + std::to_string(i * kStripe) +
                ", 0, " + std::to_string(kStripe) + ", " + std::to_string(kHeight) + ");";
    }
    // A row crosses all the stripes before the next row begins; filling stripe by stripe would put
    // the pixels in the wrong order.
    for (std::uint32_t y = 0; y < kHeight; ++y) {
        for (const Stripe& stripe : stripes) {
            for (std::uint32_t x = 0; x < kStripe; ++x) expected.rgba.insert(expected.rgba.end(), stripe.rgba.begin(), stripe.rgba.end());
        }
    }
    // The script draws without waiting for anything, so it can report ready at once. Its braces
    // keep the const c out of the global scope, as in raster_receipt.
    const std::string html = "<style>@page { size: 80mm 40mm; margin: 0 } body { margin: 0 }</style><canvas width=\"" +
                             std::to_string(expected.width) + "\" height=\"" + std::to_string(kHeight) +
                             "\"></canvas><script>{ const c = document.querySelector('canvas').getContext('2d'); " +
                             draw + " window.__quillmarRasterReady = true; }</script>";
    const json answer = print("op-stripes", {{"html", html}, {"printProvider", "escpos"}, {"printerName", "kitchen"},
                                             {"printableWidthMm", 16}});
    ASSERT_EQ(answer["ok"], true) << answer << log();
    auto bytes = printing::build_escpos_raster(expected, {16, 203, 4, true});
    ASSERT_TRUE(bytes.ok());
    EXPECT_EQ(next_job("Kitchen"), std::string(bytes.value().begin(), bytes.value().end()));
}

TEST_F(PrintProgramTest, TheViewIsAsWideAsThePageAndAsHighAsItsReadyHeight) {
    // The canvas records the view's size once the page has reported ready.
    const std::string html = R"(<style>@page { size: 80mm 100mm }</style><canvas></canvas><script>
      { window.__quillmarRasterReady = false;
        setTimeout(() => { window.__quillmarRasterReady = true; }, 50);
        const size = () => { const c = document.querySelector("canvas"); c.width = innerWidth; c.height = innerHeight; };
        addEventListener("resize", size); size(); }</script>)";
    // The script sizes the canvas once at load and again on every resize. Its ready flag rises 50
    // ms later, so a capture with the final numbers shows that the view was brought to its size
    // before the canvas was read.
    const json answer = print("op-size", {{"html", html}, {"printProvider", "escpos"}, {"printerName", "kitchen"}});
    ASSERT_EQ(answer["ok"], true) << answer;
    // At 96 CSS pixels to the inch, 80 mm are 302.4 and 100 mm are 377.95; both are rounded up, so
    // that no part of a pixel is cut off.
    EXPECT_THAT(log(), HasSubstr("Raster captured at 303x378 for escpos"));
    // The content is of no interest here, but the job has to leave the queue's unread part before
    // another case reads Kitchen.
    next_job("Kitchen");
}

TEST_F(PrintProgramTest, ARasterPrintOfADocumentWithoutACanvasFailsAndKeepsTheView) {
    // Finding no canvas, the capture script yields null where a string is expected, and the
    // parser's message reaches the caller word for word.
    const json answer = print("op-no-canvas", {{"html", kReceipt}, {"printProvider", "escpos"}});
    EXPECT_EQ(answer, (json{{"ok", false},
                            {"error", "Parse raster script result: invalid type: null, expected a string at line 1 column 4"}}));
    EXPECT_EQ(stages("op-no-canvas"), (std::vector<std::string>{"command-started", "webview-reused", "html-injected",
                                                                "render-ready", "failed"}));
    // The failure came after the document was ready, so the view itself is still good and the next
    // print gets it without a rebuild. The failed print sent no job, which is why one call of
    // next_job is enough.
    const json next = print("op-after", {{"html", kReceipt}});
    EXPECT_EQ(next["ok"], true) << next;
    EXPECT_EQ(stages("op-after")[1], "webview-reused");
    next_job("Receipt");
}

TEST_F(PrintProgramTest, ADocumentThatNeverBecomesReadyFailsAndClosesTheView) {
    // The page is busy past the readiness limit, so no probe is answered.
    const json answer = print("op-stuck", {{"html", "<script>{ const end = Date.now() + 3500; "
                                                    "while (Date.now() < end) {} }</script>"}});
    EXPECT_EQ(answer, (json{{"ok", false},
                            {"error", "Render print WebView: content did not become ready before spooler submission"}}));
    EXPECT_EQ(stages("op-stuck"), (std::vector<std::string>{"command-started", "webview-reused", "html-injected",
                                                            "render-ready-timeout", "failed"}));
    // Unlike after a missing canvas, the view could still be busy with the old script, so it is
    // given up and the next print has to log webview-created.
    const json next = print("op-after", {{"html", kReceipt}});
    EXPECT_EQ(next["ok"], true) << next;
    EXPECT_EQ(stages("op-after")[1], "webview-created");
    next_job("Receipt");
}

// WebKitWebDriver ends its session when any page of the program crashes, so
// the page asks for the next print itself, a little after the kill.
TEST_F(PrintProgramTest, APrintViewWhoseWebProcessWasKilledIsBuiltAgainForTheNextPrint) {
    ASSERT_EQ(print("op-before", {{"html", kReceipt}})["ok"], true) << log();
    next_job("Receipt");
    // Makes sure the page's own process is running before the processes are counted.
    ASSERT_GT(page_web_process(*driver_, program_->pid()), 0);
    const auto processes = web_processes_of(program_->pid());
    // With the page and the print view both alive there are two processes, and the case takes the
    // second as the print view's. Any other number would make that index meaningless.
    ASSERT_EQ(processes.size(), 2u);
    // Set up before the kill because no command gets through the driver afterwards. The three
    // seconds leave the program time to notice the dead process before the print is asked for.
    driver_->execute("setTimeout(() => window.__QUILLMAR_INTERNALS__.invoke('print_silent', arguments[0]), 3000);",
                     json::array({{{"html", kReceipt}, {"operationId", "op-after"}}}));
    ASSERT_EQ(kill(processes[1].pid, SIGKILL), 0);
    driver_->forget_session();

    // There is no answer to wait for without a session, so the log shows the progress: a complete
    // direct print has six stages.
    ASSERT_TRUE(eventually([&] { return stages("op-after").size() >= 6; }, 30s)) << log();
    EXPECT_EQ(stages("op-after"), (std::vector<std::string>{"command-started", "webview-created", "html-injected",
                                                            "render-ready", "spooler-requested", "spooler-accepted"}));
    EXPECT_THAT(next_job("Receipt"), StartsWith("%PDF-"));
    // The page itself went on: no reload, and the program closes as ever.
    EXPECT_EQ(read_file(dir_.path() / "local" / "Quillmar" / "logs" / "startup.log").find("loaded again"),
              std::string::npos);
    // The window is looked up by title and process id, so a window of another program with the
    // same title is not closed by mistake.
    std::optional<X11Window> window = X11Window::find("Quillmar Business Solution", program_->pid());
    ASSERT_TRUE(window);
    window->request_close();
    EXPECT_EQ(program_->wait_exit(20s), 0);
}

TEST_F(PrintProgramTest, AnUnknownPrinterFailsWithTheUnavailableText) {
    // The markup has a canvas, so the escpos round cannot end in the missing-canvas error instead.
    // The two ways of printing open the printer differently and word the failure differently, so
    // each is checked for its own text.
    for (const char* provider : {"webview2", "escpos"}) {
        const json answer = print("op-unknown", {{"html", kRasterReceipt}, {"printProvider", provider},
                                                 {"printerName", "Nowhere"}});
        EXPECT_EQ(answer["ok"], false) << provider;
        EXPECT_THAT(answer["error"].get<std::string>(), HasSubstr(std::string(provider) == "webview2"
                                                                      ? "The selected printer is unavailable or offline"
                                                                      : "Open ESC/POS printer: "));
    }
}

// The application ends while a print task still uses it: the print runs to
// its end and writes it to the log before the program ends.
TEST_F(PrintProgramTest, ClosingTheWindowDuringAPrintEndsItAndThenTheProgramWithZero) {
    // Never ready: the print probes for its whole readiness limit.
    driver_->execute("window.__QUILLMAR_INTERNALS__.invoke('print_silent', arguments[0]);",
                     json::array({{{"html", "<script>window.__quillmarRasterReady = false;</script>"},
                                   {"operationId", "op-closing"}}}));
    // The third stage is html-injected: from here on the print is waiting for a readiness that
    // will not come, and the close falls into the middle of it.
    ASSERT_TRUE(eventually([&] { return stages("op-closing").size() >= 3; }, 20s)) << log();
    std::optional<X11Window> window = X11Window::find("Quillmar Business Solution", program_->pid());
    ASSERT_TRUE(window);
    window->request_close();
    // Zero shows an orderly end; the limit has to leave room for the rest of the print's readiness
    // time.
    EXPECT_EQ(program_->wait_exit(20s), 0);
    driver_->forget_session();
    // Read after the exit, when nothing more can be written: the print must have reached its own
    // end and not have been cut off at an earlier stage.
    EXPECT_EQ(stages("op-closing").back(), "failed") << log();
}

// What a print document could do to leave the print view, written at
// parse time. The view shows only what the printing service loads into it:
// nothing else is fetched or saved. A navigation begun while the document
// still loads aborts it, refused or not, so its load event and fonts never
// come: such a document prints as it is or ends in the readiness time-out.
struct Escape {
    // Goes into the operation id, the printed text and the image's path, so it has to be unique
    // and fit for a URL.
    const char* name;
    std::string markup; // $ stands for the other origin
};

std::string with_origin(std::string text, const std::string& origin) {
    // The search goes on behind the inserted text, so the origin itself is never searched. With an
    // origin of 22 characters and a $ at 8, the next look starts at 30.
    for (std::size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at + origin.size())) {
        text.replace(at, 1, origin);
    }
    return text;
}

TEST_F(PrintProgramTest, APrintDocumentThatWouldLeaveThePrintViewGetsNowhere) {
    RecordingServer elsewhere(dir_.path() / "www", dir_.path() / "requests.log");
    // The file exists, so a download that got out would find something to save.
    write_file(dir_.path() / "www" / "file.sh", "#!/bin/sh\n");
    // Asked for an empty path, the server gives the bare origin, to which the markup adds its own
    // paths.
    const std::string origin = elsewhere.url("");
    const std::vector<Escape> escapes{
        {"to-the-page", "<script>location.href = 'quillmar-app://localhost/';</script>"},
        {"to-the-page-by-link", "<a id=l href='quillmar-app://localhost/sales'>x</a><script>l.click();</script>"},
        {"elsewhere", "<script>location.href = '$/script.html';</script>"},
        {"replace", "<script>location.replace('$/replace.html');</script>"},
        {"link", "<a id=l href='$/link.html'>x</a><script>l.click();</script>"},
        // Once loaded: a refused submission stops the document's own loads.
        {"form", "<form id=f action='$/form.html'><input name=q value=1></form>"
                 "<script>addEventListener('load', () => f.submit());</script>"},
        {"refresh", "<meta http-equiv=refresh content='0;url=$/refresh.html'>"},
        {"blank", "<script>location.href = 'about:blank';</script>"},
        {"link-scheme", "<script>location.href = 'quillmar://open?url=%2Fsales';</script>"},
        {"frame", "<iframe src='$/frame.html'></iframe>"},
        {"blob-download",
         "<a id=l download='planted-blob.sh'>x</a><script>l.href = URL.createObjectURL(new Blob(['#!/bin/sh']));"
         "l.click();</script>"},
        {"download", "<a id=l download='planted.sh' href='$/file.sh'>x</a><script>l.click();</script>"},
    };
    // What the view fetches of its own document does reach the server.
    ASSERT_EQ(print("op-control", {{"html", "<p>Stayed</p><img src='" + origin + "/seen.png'>"}})["ok"], true)
        << log();
    EXPECT_THAT(pdf_text(next_job("Receipt")), HasSubstr("Stayed"));
    // Without this the case would prove little: requests missing from the log mean something once
    // the view is known to reach this server.
    EXPECT_TRUE(eventually([&] { return elsewhere.requested("/seen.png"); }, 10s)) << elsewhere.requests();
    // All attempts run in one program, one after the other, so damage done by one would also show
    // in the prints that follow.
    for (const Escape& escape : escapes) {
        const std::string html = "<p>Stayed " + std::string(escape.name) + "</p><img src='" + origin + "/seen-" +
                                 escape.name + ".png'>" + with_origin(escape.markup, origin);
        const json printed = print(std::string("op-") + escape.name, {{"html", html}});
        // Both outcomes are allowed, but a job is taken from the queue only when the print
        // succeeded; waiting for one after a time-out would find nothing new.
        if (printed["ok"] == true) {
            EXPECT_THAT(pdf_text(next_job("Receipt")), HasSubstr("Stayed " + std::string(escape.name)))
                << escape.name;
        } else {
            // The readiness time-out is the one failure accepted here; any other text means the
            // document broke something else.
            EXPECT_EQ(printed["error"], "Render print WebView: content did not become ready before spooler submission")
                << escape.name << log();
        }
    }
    // Absence is checked next, so a request that is still on its way gets time to arrive.
    std::this_thread::sleep_for(1s);
    for (const char* page : {"/script.html", "/replace.html", "/link.html", "/form.html", "/refresh.html",
                             "/frame.html", "/file.sh"}) {
        EXPECT_FALSE(elsewhere.requested(page)) << page << " in " << elsewhere.requests();
    }
    // The folder need not exist. The second test runs only if it does, as is_empty would throw for
    // a missing one.
    std::error_code none;
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "home" / "Downloads", none) &&
                 !std::filesystem::is_empty(dir_.path() / "home" / "Downloads"));
    // A wait of no length with no exit code means the program is still running after all the
    // attempts.
    EXPECT_EQ(program_->wait_exit(0s), std::nullopt);
}

// A print document reports what it finds in its own printed text.
constexpr const char* kLookAround = R"(<p id=found></p><script>
  const bridge = window.__QUILLMAR_INTERNALS__;
  const handlers = window.webkit && window.webkit.messageHandlers;
  let storage = "none";
  try { localStorage.setItem("planted", "x"); storage = "writable"; } catch (e) { storage = "refused"; }
  if (bridge) bridge.invoke("quillmar_set_value", { key: "planted", value: "from print" });
  if (handlers && handlers.quillmarIpc) handlers.quillmarIpc.postMessage("{}");
  // Words without the letter pairs a PDF's text turns into ligatures.
  const seen = (value) => (value === undefined ? "absent" : "present");
  found.textContent = "bridge " + seen(bridge) + " handler " + seen(handlers && handlers.quillmarIpc) +
    " storage " + storage + " origin " + location.origin + " left " + seen(window.__left);
</script>)";

TEST_F(PrintProgramTest, ALaterPrintDocumentFindsNoBridgeNoStorageAndNothingOfTheLastOne) {
    // A moment after its load event: a navigation begun inside it can still
    // abort the load, and then the first print times out instead of printing.
    const std::string first = "<p>first</p><script>window.__left = 'kept';"
                              "addEventListener('load', () => setTimeout(() => { location.href = 'quillmar-app://localhost/'; }, 100));"
                              "</script>";
    ASSERT_EQ(print("op-first", {{"html", first}})["ok"], true) << log();
    next_job("Receipt");
    // The first document navigates 100 ms after its load event, so by now the attempt has been
    // made and the second print meets whatever it left behind.
    std::this_thread::sleep_for(1s);

    ASSERT_EQ(print("op-second", {{"html", kLookAround}})["ok"], true) << log();
    // The origin reads null because the document has an opaque one, which is also why its storage
    // is refused. The last word shows that the variable the first document set on window is gone.
    EXPECT_THAT(pdf_text(next_job("Receipt")),
                HasSubstr("bridge absent handler absent storage refused origin null left absent"));
    std::this_thread::sleep_for(500ms);
    // Asked from the page, which does have the bridge: null means that neither the call nor the
    // message of the print document stored the value. The pause before it gives a late write time
    // to land.
    EXPECT_EQ(driver_->execute_async(kInvoke, json::array({"quillmar_get_value", {{"key", "planted"}}})),
              (json{{"ok", true}, {"value", nullptr}}));
}

// A script of one print that would go on reading sees nothing of the next:
// its document, its timers and any page it went to are gone.
TEST_F(PrintProgramTest, APageLeftFromOnePrintCannotReadTheNext) {
    RecordingServer elsewhere(dir_.path() / "www", dir_.path() / "requests.log");
    // Every 50 ms the script sends the visible text of whatever document it finds itself in to the
    // server, so anything it can still read ends up in the request log.
    const std::string reader = "<script>setInterval(() => { new Image().src = '" + elsewhere.url("/read?") +
                               "' + encodeURIComponent(document.body ? document.body.innerText : ''); }, 50);</script>";
    // The page the first print tries to reach carries the same script, so a view that did go there
    // would go on reporting from it.
    write_file(dir_.path() / "www" / "top.html", "<!doctype html><body>foreign" + reader + "</body>");

    const std::string first = "<p>first print</p>" + reader + "<script>addEventListener('load', () => setTimeout(() => { location.href = '" +
                              elsewhere.url("/top.html") + "'; }, 100));</script>";
    ASSERT_EQ(print("op-first", {{"html", first}})["ok"], true) << log();
    next_job("Receipt");
    // Proves that the reader works and its requests arrive; the space is escaped as %20 in the
    // query.
    ASSERT_TRUE(eventually([&] { return elsewhere.requested("first%20print"); }, 10s)) << elsewhere.requests();

    const std::string receipt = "<p>Receipt R-9</p><p>customer Ada 4111 1111 1111 1111</p>";
    ASSERT_EQ(print("op-second", {{"html", receipt}})["ok"], true) << log();
    EXPECT_THAT(pdf_text(next_job("Receipt")), HasSubstr("4111 1111 1111 1111"));
    // Long enough for some thirty rounds of the reader, had it survived.
    std::this_thread::sleep_for(1500ms);
    // One group of digits is searched for, since the spaces between the groups would be escaped in
    // a request.
    EXPECT_FALSE(elsewhere.requested("4111")) << elsewhere.requests();
    EXPECT_FALSE(elsewhere.requested("/top.html")) << elsewhere.requests();
}

// A spooler that takes connections and never answers holds a print and the
// printer list for its whole time-out; the window goes on answering.
TEST(HungSpoolerProgramTest, TheWindowAnswersWhileTheSpoolerHoldsAPrintAndThePrinterList) {
    // Stands outside the fixture because it needs a spooler that stays silent instead of the
    // working daemon.
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "the program tests need a display";
    // Declared first and so destroyed last: the listener holds its connections until the driver
    // has gone.
    SilentListener spooler;
    TempDir dir;
    auto env = user_folders_env(dir.path(), true);
    // Set before the driver is made, because the program takes its environment from there.
    env["CUPS_SERVER"] = spooler.server();
    WebDriver driver(env);
    driver.start_session(QUILLMAR_PROGRAM);
    // Waits for the prewarm, so that building the print view does not slow the answers measured
    // below.
    ASSERT_TRUE(eventually([&] { return read_file(dir.path() / "local" / "Quillmar" / "logs" / "quillmar.jsonl")
                                            .find("prewarm-completed") != std::string::npos; },
                           kStartTime));
    // The script returns at once and leaves both calls running. The same function takes success
    // and failure, so any answer at all would be counted.
    driver.execute(R"js(
      window.__answers = [];
      const keep = (name) => (value) => window.__answers.push(name);
      window.__QUILLMAR_INTERNALS__.invoke('print_silent', { html: '<p>1</p>', operationId: 'op-hung' })
        .then(keep('print'), keep('print'));
      window.__QUILLMAR_INTERNALS__.invoke('list_printers', {}).then(keep('list'), keep('list'));
    )js");
    // The spooler's calls take 15 seconds each before they give up. A blocked
    // main thread would hold an answer for seconds; one slow round trip through
    // the driver on a busy machine is not that, so the typical answer is held
    // to 100 ms and every answer to well under the spooler's time-out.
    std::vector<std::chrono::steady_clock::duration> answers;
    // Thirty rounds with 100 ms between them last at least three seconds but, with quick answers,
    // stay well within the 15 seconds for which the spooler's calls hang.
    for (int i = 0; i < 30; ++i) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(driver.execute("return 1 + 1"), 2);
        answers.push_back(std::chrono::steady_clock::now() - start);
        EXPECT_LT(answers.back(), 1s) << "answer " << i;
        std::this_thread::sleep_for(100ms);
    }
    // Sorting brings the median to index 15 of 30, so a few slow round trips cannot decide the
    // result.
    std::sort(answers.begin(), answers.end());
    EXPECT_LT(answers[answers.size() / 2], 100ms) << "the median answer";
    // Both calls must still be waiting at the end. Had they come back early, the quick answers
    // above would say nothing about a spooler that hangs.
    EXPECT_EQ(driver.execute("return window.__answers.length"), 0) << "the spooler answered after all";
}

} // namespace
} // namespace quillmar::testing
