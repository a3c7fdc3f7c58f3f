#include "printing/print_pipeline.h"

#include "printing/raster_jobs.h"

namespace quillmar::printing {
namespace {

Result<void> check_route(const SilentPrintRequest& request) {
    const std::string& provider = request.printProvider;
    if (provider != "webview2" && provider != "windows-gdi" && provider != "escpos") {
        return make_error("Unknown print provider: " + provider);
    }
    if (provider == "escpos" && request.purpose == "office") {
        return make_error("ESC/POS is not supported for Office/A4 output");
    }
    return {};
}

Result<std::string> run_raster_print_path(const PrintJob& job, PrintPlatform& platform, const PrintStageLog& log) {
    auto raster = platform.view.capture_raster(job);
    if (!raster) return std::move(raster).take_error();
    log(job.request.operationId, "raster-captured",
        "Raster captured at " + std::to_string(raster.value().width) + "x" + std::to_string(raster.value().height) +
            " for " + job.request.printProvider,
        job.start);

    // The job owns the pixels from here: no second copy of them is made.
    const RasterJobContext context{platform.printers, log, job.start};
    if (job.request.printProvider == "escpos") {
        return print_escpos_job(job.request, std::move(raster).value(), platform.raw_spooler, context);
    }
    return print_page_raster(job.request, std::move(raster).value(), platform.page_spooler, context);
}

} // namespace

Result<PrintResult> run_print_pipeline(const SilentPrintRequest& request, PrintPlatform& platform,
                                       const PrintStageLog& log) {
    const auto start = std::chrono::steady_clock::now();
    log(request.operationId, "command-started", request.printProvider + " print command received", start);

    auto route = check_route(request);
    if (!route) return std::move(route).take_error();
    const PrintJob job{request, start, parse_page_size_mm(request.html)};
    auto page = check_page_size(job.page);
    if (!page) return std::move(page).take_error();

    auto rendered = platform.view.render(job);
    if (!rendered) return std::move(rendered).take_error();

    if (request.printProvider == "webview2") {
        auto printed = platform.view.direct_print(job, rendered.value());
        if (!printed) return std::move(printed).take_error();
        return PrintResult{PrintStatus::printed, "windows-webview2"};
    }
    auto label = run_raster_print_path(job, platform, log);
    if (!label) return std::move(label).take_error();
    return PrintResult{PrintStatus::printed, std::move(label).value()};
}

} // namespace quillmar::printing
