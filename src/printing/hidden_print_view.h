#pragma once

#include <chrono>

#include "printing/print_pipeline.h"
#include "printing/print_result_slot.h"
#include "printing/print_web_view.h"
#include "printing/printer_inventory.h"

namespace quillmar::printing {

// How long the print waits for the web view's answers.
struct PrintViewTimeouts {
    std::chrono::milliseconds window{20000};        // finding or building the window
    std::chrono::milliseconds probe{500};            // one readiness probe
    std::chrono::milliseconds readiness{3000};       // the document's load and all probes together
    std::chrono::milliseconds probe_pause{10};
    std::chrono::milliseconds settle{16};            // after the resize to the ready height
    std::chrono::milliseconds direct_print{20000};
    std::chrono::milliseconds raster_capture{5000};
};

// The web-view stages of a print in the hidden print web view, which
// outlives prints: the prewarm or the first print builds it, every print
// reuses it, and only the failures that leave it in an unknown state close
// it. Lookups and builds run on the main thread, so the prewarm and a print
// never build two windows, and a closed window is never found again.
class HiddenPrintView final : public PrintView {
public:
    HiddenPrintView(PrintWebViewHost& host, PrinterDirectory& printers, PrintStageLog log,
                    PrintViewTimeouts timeouts = {});

    Result<double> render(const PrintJob& job) override;
    Result<void> direct_print(const PrintJob& job, double ready_height_mm) override;
    Result<PrintRaster> capture_raster(const PrintJob& job) override;

    // The prewarm's step: builds a 1 x 1 window unless one exists.
    Result<void> ensure_window();

private:
    enum class Acquired { created, reused };
    // On the main thread: the existing window (resized when asked) or a new one.
    Result<Acquired> find_or_build(double width, double height, bool resize_existing);
    // Waits for the loaded document to commit, then polls its ready height;
    // nullopt after the time limit, or when the document never commits.
    std::optional<double> wait_for_render_ready(PrintResultSlot<void>::Channel& loaded,
                                                std::chrono::steady_clock::duration& elapsed);
    std::optional<double> run_readiness_probe();
    Result<std::string> direct_print_printer(const SilentPrintRequest& request);
    void close_window();

    PrintWebViewHost& host_;
    PrinterDirectory& printers_;
    PrintStageLog log_;
    PrintViewTimeouts timeouts_;
};

// The start-up prewarm: after a short pause builds the print web view, so
// the first print does not pay for it, and logs how that went.
void prewarm_print_worker(HiddenPrintView& view, const PrintStageLog& log,
                          std::chrono::milliseconds pause = std::chrono::milliseconds(100));

} // namespace quillmar::printing
