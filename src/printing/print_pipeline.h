#pragma once

#include <chrono>

#include "common/result.h"
#include "printing/page_size.h"
#include "printing/print_result.h"
#include "printing/print_stage_log.h"
#include "printing/printer_inventory.h"
#include "printing/print_raster.h"
#include "printing/silent_print_request.h"
#include "printing/spooler.h"

namespace quillmar::printing {

// One print as the web-view stages see it.
struct PrintJob {
    const SilentPrintRequest& request;
    std::chrono::steady_clock::time_point start; // the pipeline's own start
    PageSizeMm page;                             // from the document's @page rule, checked
};

// The web-view stages of a print: the hidden print web view, the document
// in it, its readiness, its direct print and the capture of its canvas.
// Each stage writes its own stage lines and returns its failure text.
class PrintView {
public:
    virtual ~PrintView() = default;
    // Brings up the print web view at the page size, writes the document and
    // waits until it reports its height: the page height in millimetres.
    virtual Result<double> render(const PrintJob& job) = 0;
    // Prints the rendered document on a page of the given height.
    virtual Result<void> direct_print(const PrintJob& job, double ready_height_mm) = 0;
    // The first canvas's pixels; the pipeline logs "raster-captured".
    virtual Result<PrintRaster> capture_raster(const PrintJob& job) = 0;
};

// Everything a print reaches outside the product's own logic.
struct PrintPlatform {
    PrintView& view;
    PrinterDirectory& printers;
    RawSpooler& raw_spooler;
    PageSpooler& page_spooler;
};

// One print from the provider check to the printer's label.
Result<PrintResult> run_print_pipeline(const SilentPrintRequest& request, PrintPlatform& platform,
                                       const PrintStageLog& log);

} // namespace quillmar::printing
