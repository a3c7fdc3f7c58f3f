/*
 * Runs the ESC/POS job and the page raster job against in-memory spoolers and checks what reaches
 * the printer, what is logged and which error text comes back. Each fixture builds a valid request
 * that a test may alter before calling run, which passes it on with the raster, the spooler and a
 * context of directory and log. The two jobs check their input in opposite orders, and both orders
 * are pinned here. The scaling from raster to device pixels is also tested on its own, with worked
 * sizes.
 */
#include "printing/raster_jobs.h"

#include <gtest/gtest.h>

#include "printing/escpos_raster.h"
#include "printing_fakes.h"

namespace quillmar::printing {
namespace {

using testing::FakePrinterDirectory;
using testing::FakePageSpooler;
using testing::FakeRawSpooler;
using testing::StageRecorder;

const PrintRaster kOnePixel{1, 1, {255, 0, 0, 255}}; // opaque red
// Three bytes where a 1 x 1 RGBA raster needs four, so the size check must refuse it.
const PrintRaster kShort{1, 1, {255, 0, 0}};

class EscPosJobTest : public ::testing::Test {
protected:
    Result<std::string> run(PrintRaster raster) {
        return print_escpos_job(request, std::move(raster), spooler, RasterJobContext{printers, log, {}});
    }
    SilentPrintRequest request = [] {
        SilentPrintRequest r;
        r.operationId = "op";
        r.printProvider = "escpos";
        // The blanks are deliberate: the spooler must receive the name trimmed to Receipt.
        r.printerName = " Receipt ";
        r.copies = 3;
        return r;
    }();
    FakePrinterDirectory printers;
    FakeRawSpooler spooler;
    StageRecorder recorder;
    // Must stay declared after recorder, because members are initialised in declaration order and
    // this one calls into it.
    PrintStageLog log = recorder.log();
};

// The copy count goes to the spooler as a number; the stream itself holds one copy.
TEST_F(EscPosJobTest, SendsOneStreamForAllCopiesAndLogsAcceptance) {
    auto label = run(kOnePixel);
    ASSERT_TRUE(label.ok()) << label.error();
    EXPECT_EQ(label.value(), "windows-escpos");
    EXPECT_EQ(spooler.printer, "Receipt");
    EXPECT_EQ(spooler.document, "Quillmar ESC/POS print job");
    EXPECT_EQ(spooler.copies, 3);
    // The request leaves width, resolution, feed and cut at their defaults, so the expected stream
    // is built from 72 mm, 203 dpi, 4 feed lines and a cut.
    EXPECT_EQ(spooler.stream, build_escpos_raster(kOnePixel, {72, 203, 4, true}).value());
    ASSERT_EQ(recorder.lines().size(), 1u);
    EXPECT_EQ(recorder.lines()[0].stage, "spooler-accepted");
    EXPECT_EQ(recorder.lines()[0].message, "Print job accepted by the print system on the ESC/POS raster path");
}

// Both runs use the short raster, so the error shows which check came first: with no printer name
// and no default, the printer error hides the raster error.
TEST_F(EscPosJobTest, PrinterIsResolvedBeforeTheRasterIsChecked) {
    request.printerName.reset();
    EXPECT_EQ(run(kShort).error(), "No Windows printer is configured and there is no default printer");
    request.printerName = "Receipt";
    EXPECT_EQ(run(kShort).error(), "Invalid print raster dimensions: 1x1 contains 3 bytes");
    EXPECT_EQ(spooler.calls, 0);
}

struct SpoolFailureCase {
    const char* name;
    // Holds the failed step, a detail text and the bytes accepted so far. The write case has an
    // empty detail, so its message is built from the count; the complete case has a detail that
    // must not appear in the message.
    SpoolFailure failure;
    std::string text;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const SpoolFailureCase& c, std::ostream* os) { *os << c.name; }

class EscPosSpoolFailureTest : public EscPosJobTest, public ::testing::WithParamInterface<SpoolFailureCase> {};

// The total in the write case covers all copies: 3 x 41,416 = 124,248 bytes.
TEST_P(EscPosSpoolFailureTest, NamesTheFailedStep) {
    spooler.failure = GetParam().failure;
    auto label = run(kOnePixel);
    ASSERT_FALSE(label.ok());
    EXPECT_EQ(label.error(), GetParam().text);
    // Acceptance may be logged only once the spooler has taken the job, so a failed send must
    // leave no line.
    EXPECT_TRUE(recorder.lines().empty());
}

// One pixel at the defaults: a 575 x 575 image, 41,416 bytes a copy, three copies.
INSTANTIATE_TEST_SUITE_P(
    Cases, EscPosSpoolFailureTest,
    ::testing::Values(
        SpoolFailureCase{"open", {SpoolStep::open_printer, "The printer or class does not exist. (client-error-not-found)", 0},
                         "Open ESC/POS printer: The printer or class does not exist. (client-error-not-found)"},
        SpoolFailureCase{"start_document", {SpoolStep::start_document, "Stopped (server-error-not-accepting-jobs)", 0},
                         "Start ESC/POS print document: Stopped (server-error-not-accepting-jobs)"},
        SpoolFailureCase{"start_page", {SpoolStep::start_page, "Gone (client-error-not-found)", 0},
                         "Start ESC/POS print page: Gone (client-error-not-found)"},
        SpoolFailureCase{"write", {SpoolStep::write, "", 4096},
                         "Write ESC/POS data: Windows accepted 4096 of 124248 bytes"},
        SpoolFailureCase{"complete", {SpoolStep::complete, "ignored", 0},
                         "Complete ESC/POS print job: Windows spooler rejected the document"}),
    [](const auto& info) { return std::string(info.param.name); });

struct DestinationCase {
    const char* name;
    std::uint32_t width, height;
    double mm;
    // Resolution in dots per inch, then the width and height of the printable area in device
    // pixels.
    DeviceCaps caps;
    int dest_width, dest_height;
};

void PrintTo(const DestinationCase& c, std::ostream* os) { *os << c.name; }

class PageDestinationTest : public ::testing::TestWithParam<DestinationCase> {};

// The width is millimetres / 25.4 x dpi, rounded and limited to the area; the height follows from
// that final width. For the receipt, 72 / 25.4 x 203 = 575.4 gives 575, and 575 x 600 / 273 =
// 1263.7 gives 1264.
TEST_P(PageDestinationTest, ScalesToTheWidthAndKeepsInsideTheArea) {
    const auto& c = GetParam();
    auto destination = page_destination(c.width, c.height, c.mm, c.caps);
    EXPECT_EQ(destination.width, c.dest_width);
    EXPECT_EQ(destination.height, c.dest_height);
}

// In a4_at_600 the width of 4961 is cut to 4760 before the height is derived, giving 6732. In
// squeezed_onto_one_page only the height is cut, to 3000, so the proportions are lost while the
// width stays 575. In half_away_from_zero, 12.7 mm at 101 dpi is exactly 50.5 and must become 51.
// Resolution and area sides below one count as one, so no result is zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageDestinationTest,
    ::testing::Values(DestinationCase{"receipt", 273, 600, 72, {203, 576, 3000}, 575, 1264},
                      DestinationCase{"a4_at_600", 794, 1123, 210, {600, 4760, 6779}, 4760, 6732},
                      DestinationCase{"squeezed_onto_one_page", 273, 30000, 72, {203, 576, 3000}, 575, 3000},
                      DestinationCase{"zero_resolution_counts_as_one", 273, 600, 72, {0, 576, 3000}, 3, 7},
                      DestinationCase{"half_away_from_zero", 100, 100, 12.7, {101, 1000, 1000}, 51, 51},
                      DestinationCase{"zero_area_counts_as_one", 10, 10, 72, {203, 0, -5}, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

class PageJobTest : public ::testing::Test {
protected:
    Result<std::string> run(PrintRaster raster) {
        return print_page_raster(request, std::move(raster), spooler, RasterJobContext{printers, log, {}});
    }
    // Names no printer, so a test must set either printerName or the directory's default.
    SilentPrintRequest request = [] {
        SilentPrintRequest r;
        r.operationId = "op";
        r.printProvider = "windows-gdi";
        r.copies = 2;
        return r;
    }();
    FakePrinterDirectory printers;
    FakePageSpooler spooler;
    StageRecorder recorder;
    PrintStageLog log = recorder.log();
};

TEST_F(PageJobTest, OnePagePerCopyOfTheBitmapWithoutAlpha) {
    printers.default_name = "Office";
    auto label = run(kOnePixel);
    ASSERT_TRUE(label.ok()) << label.error();
    EXPECT_EQ(label.value(), "windows-gdi");
    // The red RGBA pixel 255,0,0,255 arrives in BGRX order as 0,0,255, with the fourth byte zero
    // instead of the alpha.
    const std::string draw = "draw:575x575:0,0,255,0,";
    // Comparing the whole list pins the order and the counts: the device is asked for its
    // capabilities once, after the document starts, and both copies are pages of one document.
    EXPECT_EQ(spooler.calls, (std::vector<std::string>{"open:Office", "start_document:Quillmar print job", "caps",
                                                       "start_page", draw, "end_page", "start_page", draw, "end_page",
                                                       "end_document"}));
    ASSERT_EQ(recorder.lines().size(), 1u);
    EXPECT_EQ(recorder.lines()[0].message, "Print job accepted by the print system on the page raster path");
}

// The reverse of the ESC/POS order. The short raster is reported although no printer is configured
// either, and in neither run is a printer opened.
TEST_F(PageJobTest, RasterIsCheckedBeforeThePrinterIsResolved) {
    EXPECT_EQ(run(kShort).error(), "Invalid print raster dimensions: 1x1 contains 3 bytes");
    EXPECT_EQ(run(kOnePixel).error(), "No Windows printer is configured and there is no default printer");
    EXPECT_TRUE(spooler.calls.empty());
}

struct PageFailureCase {
    const char* name;
    std::string fail_at;
    // Zero fails the step at its first call; otherwise this is the page, counted from 1, on which
    // it fails.
    int fail_on_copy;
    std::string text;
};

void PrintTo(const PageFailureCase& c, std::ostream* os) { *os << c.name; }

class PageJobFailureTest : public PageJobTest, public ::testing::WithParamInterface<PageFailureCase> {};

TEST_P(PageJobFailureTest, NamesTheFailedStepAndSubmitsNothing) {
    request.printerName = "Office";
    spooler.fail_at = GetParam().fail_at;
    spooler.fail_on_copy = GetParam().fail_on_copy;
    EXPECT_EQ(run(kOnePixel).error(), GetParam().text);
    EXPECT_TRUE(recorder.lines().empty());
    // The fake records a call before failing it, so the submit case does contain end_document. In
    // the other cases its absence shows that the job was abandoned without being submitted.
    if (GetParam().fail_at != "end_document") {
        EXPECT_EQ(std::count(spooler.calls.begin(), spooler.calls.end(), "end_document"), 0);
    }
}

// The second-copy case lets one page finish first, which shows that a job failing midway does not
// submit the pages already drawn.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageJobFailureTest,
    ::testing::Values(
        PageFailureCase{"open", "open", 0, "Open native Windows printer: No such queue (client-error-not-found)"},
        PageFailureCase{"start_document", "start_document", 0, "Start native Windows print document: cairo broke (1)"},
        PageFailureCase{"start_page", "start_page", 0, "Start native Windows print page: cairo broke (1)"},
        PageFailureCase{"draw", "draw", 0, "Render native Windows print page: cairo broke (1)"},
        PageFailureCase{"end_page_second_copy", "end_page", 2, "Complete native Windows print page: cairo broke (1)"},
        PageFailureCase{"submit", "end_document", 0, "Submit native Windows print document: cairo broke (1)"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quillmar::printing
