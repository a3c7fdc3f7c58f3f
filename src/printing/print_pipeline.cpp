/*
 * Takes one print from its request to the label of what printed it. The request and page size are
 * checked first, then the document is rendered, and only then do the routes part: webview2 prints
 * from the view itself, while the other providers capture the canvas and pass its pixels to a
 * raster job. A step that fails ends the print with its own error.
 */
#include "printing/print_pipeline.h"

#include "printing/raster_jobs.h"

namespace quillmar::printing {
namespace {

Result<void> check_route(const SilentPrintRequest& request) {
    const std::string& provider = request.printProvider;
    // The comparison is exact, so a provider in other letter case is refused.
    if (provider != "webview2" && provider != "windows-gdi" && provider != "escpos") {
        return make_error("Unknown print provider: " + provider);
    }
    if (provider == "escpos" && request.purpose == "office") {
        return make_error("ESC/POS is not supported for Office/A4 output");
    }
    return {};
}

Result<std::string> run_raster_print_path(const PrintJob& job, PrintPlatform& platform, const PrintStageLog& log) {
    auto raster = TRY(platform.view.capture_raster(job));
    log(job.request.operationId, "raster-captured",
        "Raster captured at " + std::to_string(raster.width) + "x" + std::to_string(raster.height) +
            " for " + job.request.printProvider,
        job.start);

    // The job owns the pixels from here: no second copy of them is made.
    const RasterJobContext context{platform.printers, log, job.start};
    if (job.request.printProvider == "escpos") {
        return print_escpos_job(job.request, std::move(raster), platform.raw_spooler, context);
    }
    // Only windows-gdi gets here: check_route refused unknown names, and webview2 returned before
    // the capture.
    return print_page_raster(job.request, std::move(raster), platform.page_spooler, context);
}

} // namespace

Result<PrintResult> run_print_pipeline(const SilentPrintRequest& request, PrintPlatform& platform,
                                       const PrintStageLog& log) {
    const auto start = std::chrono::steady_clock::now();
    log(request.operationId, "command-started", request.printProvider + " print command received", start);

    TRY(check_route(request));
    // The job refers to the request without copying it, so it must not be kept beyond this call.
    const PrintJob job{request, start, parse_page_size_mm(request.html)};
    TRY(check_page_size(job.page));

    // This is the height the page reported, which can differ from job.page.height; only the direct
    // print uses it.
    auto rendered = TRY(platform.view.render(job));

    if (request.printProvider == "webview2") {
        TRY(platform.view.direct_print(job, rendered));
        return PrintResult{PrintStatus::printed, "windows-webview2"};
    }
    auto label = TRY(run_raster_print_path(job, platform, log));
    return PrintResult{PrintStatus::printed, std::move(label)};
}

} // namespace quillmar::printing
