/*
 * Runs the web-view stages of a print from a thread that may block: each stage posts its work to
 * the main thread and waits on a result slot until an answer comes, the channel closes or a time
 * limit passes. render loads the document and returns its measured height, which direct_print then
 * uses as the page height unless the driver's form decides it. capture_raster instead takes the
 * rendered page as pixels. The window is shared by all stages and outlives them, so a stage that
 * can no longer vouch for it posts a close, and the next lookup builds a new one.
 */
#include "printing/hidden_print_view.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "printing/print_document.h"
#include "printing/print_result_slot.h"
#include "printing/print_text.h"

namespace quillmar::printing {
namespace {

using std::chrono::steady_clock;

// Limits the height before the content is measured; the measured height may go up to
// kMaxReadyHeightPx.
constexpr double kMaxInitialHeightPx = 3000.0;
constexpr double kMaxReadyHeightPx = 30000.0;

std::string whole_ms(steady_clock::duration elapsed) {
    return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

std::string readiness_message(const PrintJob& job, steady_clock::duration elapsed, double height_mm) {
    return "Print content ready after " + whole_ms(elapsed) + "ms; media=" + format_one_decimal(job.page.width) + "x" +
           format_one_decimal(height_mm) + "mm; variableHeight=" +
           (job.request.measureVariableHeight ? "true" : "false") + "; strategy=" + job.request.renderStrategy;
}

// Both conditions are needed: the strategy counts only with this provider. render and direct_print
// share this test so that the readiness script and the print settings agree on the page form.
bool is_driver_form(const SilentPrintRequest& request) {
    return request.renderStrategy == "driver-form" && request.printProvider == "webview2";
}

} // namespace

HiddenPrintView::HiddenPrintView(PrintWebViewHost& host, PrinterDirectory& printers, PrintStageLog log,
                                 PrintViewTimeouts timeouts)
    : host_(host), printers_(printers), log_(std::move(log)), timeouts_(timeouts) {}

Result<HiddenPrintView::Acquired> HiddenPrintView::find_or_build(double width, double height, bool resize_existing) {
    auto created = PrintResultSlot<Acquired>::create();
    auto posted = host_.post([this, slot = std::move(created.first), width, height, resize_existing] {
        if (host_.exists()) {
            // The prewarm passes false here, so it cannot shrink a window that a print has already
            // sized to 1 x 1.
            if (resize_existing) host_.resize(width, height);
            slot->report(Acquired::reused);
            return;
        }
        auto built = host_.build(width, height);
        slot->report(built ? Result<Acquired>(Acquired::created) : Result<Acquired>(std::move(built).take_error()));
    });
    if (!posted) return std::move(posted).take_error();
    Result<Acquired> answer = make_error("");
    // A closed channel and a timeout give the same error. The timeout does not cancel the posted
    // task, so a window it builds late is still there for the next lookup to reuse.
    if (wait_for_print_result(*created.second, timeouts_.window, answer) != WaitOutcome::ready) {
        return make_error("the main thread did not answer");
    }
    return answer;
}

Result<double> HiddenPrintView::render(const PrintJob& job) {
    const SilentPrintRequest& request = job.request;
    const double width_px = mm_to_px(job.page.width);
    // A variable-height page starts 1 px high and gets its real height after the measurement
    // below.
    const double initial_height_px =
        request.measureVariableHeight ? 1.0 : std::min(mm_to_px(job.page.height), kMaxInitialHeightPx);

    auto acquired = find_or_build(width_px, initial_height_px, true);
    if (!acquired) return make_error("Create hidden print WebView: " + acquired.error());
    const bool created = acquired.value() == Acquired::created;
    log_(request.operationId, created ? "webview-created" : "webview-reused",
         std::string("Hidden WebView ") + (created ? "created" : "reused") + " for " +
             format_one_decimal(job.page.width) + "mm print job",
         job.start);
    (void)host_.post([this] { host_.set_title("Quillmar Print Loading"); });

    const ReadinessInputs inputs{job.page.height, job.page.width, request.measureVariableHeight,
                                 request.minimumHeightMm, is_driver_form(request)};
    auto loaded = PrintResultSlot<void>::create();
    // The HTML is copied into the task because this call can time out and return before the main
    // thread gets to it.
    auto injected = host_.post([this, html = request.html, script = readiness_script(inputs),
                                slot = std::move(loaded.first)] {
        host_.load_document(html, script, [slot] { slot->report({}); });
    });
    // The window is given up here and after a readiness timeout, so the next print does not start
    // in one whose document is in doubt.
    if (!injected) {
        close_window();
        return make_error("Inject receipt HTML: " + injected.error());
    }
    log_(request.operationId, "html-injected", "Print HTML injected into print WebView", job.start);

    steady_clock::duration elapsed{};
    const auto ready_height_mm = wait_for_render_ready(*loaded.second, elapsed);
    // Logged before the failure is returned, so a timeout leaves a trace too; with nothing
    // measured, the message shows the job's own page height.
    log_(request.operationId, ready_height_mm ? "render-ready" : "render-ready-timeout",
         readiness_message(job, elapsed, ready_height_mm.value_or(job.page.height)), job.start);
    if (!ready_height_mm) {
        close_window();
        return make_error("Render print WebView: content did not become ready before spooler submission");
    }

    // The view is at the initial size now. Only a new size gives the page
    // something to lay out again before it is printed.
    const double ready_height_px = std::clamp(mm_to_px(*ready_height_mm), 1.0, kMaxReadyHeightPx);
    // Comparing doubles exactly works because both heights come from mm_to_px: a page measured at
    // its own height skips the resize and the wait. A page of 4000 px starts at 3000 and is
    // resized to 4000.
    if (ready_height_px != initial_height_px) {
        (void)host_.post([this, width_px, ready_height_px] { host_.resize(width_px, ready_height_px); });
        // Nobody reports when the resize is done, so this pause is all the time the page is given
        // to lay itself out.
        std::this_thread::sleep_for(timeouts_.settle);
    }
    // The measured millimetres are returned without the pixel clamp, which applies to the window
    // alone.
    return *ready_height_mm;
}

// One clock covers the load and the probes, but it is read only between probes, so the wait can
// overrun. With the default limits, a failed probe at 2995 ms is followed by a 10 ms pause and one
// more probe of up to 500 ms, ending near 3505 ms.
std::optional<double> HiddenPrintView::wait_for_render_ready(PrintResultSlot<void>::Channel& loaded,
                                                             steady_clock::duration& elapsed) {
    const auto start = steady_clock::now();
    // Probes before the new document has committed would read the last one.
    Result<void> committed = make_error("");
    const WaitOutcome outcome = wait_for_print_result(loaded, timeouts_.readiness, committed);
    elapsed = steady_clock::now() - start;
    if (outcome != WaitOutcome::ready) return std::nullopt;
    while (true) {
        const auto answer = run_readiness_probe();
        elapsed = steady_clock::now() - start;
        // Zero, negative and non-finite heights mean not ready yet. The answer is tested before
        // the time limit, so a good height from the last probe still counts when it arrives late.
        if (answer && std::isfinite(*answer) && *answer > 0) return answer;
        if (elapsed >= timeouts_.readiness) return std::nullopt;
        std::this_thread::sleep_for(timeouts_.probe_pause);
    }
}

// A failed post, a script error and a slow answer all become nullopt, which the polling loop takes
// as not ready and tries again, so a single bad probe does not end the print.
std::optional<double> HiddenPrintView::run_readiness_probe() {
    auto created = PrintResultSlot<std::optional<double>>::create();
    auto posted = host_.post([this, slot = std::move(created.first)] {
        host_.run_script(std::string(kReadinessProbeScript), [slot](Result<std::string> json) {
            if (!json) return; // a failed script closes the channel
            slot->report(read_probe_answer(json.value()));
        });
    });
    if (!posted) return std::nullopt;
    Result<std::optional<double>> answer = make_error("");
    if (wait_for_print_result(*created.second, timeouts_.probe, answer) != WaitOutcome::ready || !answer) {
        return std::nullopt;
    }
    return answer.value();
}

Result<std::string> HiddenPrintView::direct_print_printer(const SilentPrintRequest& request) {
    const std::string unavailable = "The selected printer is unavailable or offline";
    const std::string_view wanted = request.printerName ? trim_white_space(*request.printerName) : std::string_view();
    // A missing name and one of nothing but white space both select the default printer.
    if (wanted.empty()) {
        auto default_name = printers_.default_printer_name();
        if (!default_name) return make_error(unavailable);
        return std::move(*default_name);
    }
    // The print system matches names exactly; the page's may differ in case.
    auto names = printers_.printer_names();
    if (!names) return make_error("Select printer: " + names.error());
    for (const auto& name : names.value()) {
        // Returns the system's spelling, not the request's: "kitchen" finds a printer listed as
        // "Kitchen" and gives back "Kitchen". The first match wins.
        if (equals_ignoring_ascii_case(name, wanted)) return name;
    }
    return make_error(unavailable);
}

Result<void> HiddenPrintView::direct_print(const PrintJob& job, double ready_height_mm) {
    const SilentPrintRequest& request = job.request;
    // A failed lookup returns before the web view is touched, so the window stays open for the
    // next print.
    auto printer = TRY(direct_print_printer(request));
    const bool driver_form = is_driver_form(request);
    PageSizeMm page{job.page.width, ready_height_mm};
    // The driver's own media replaces the measured size here, and 0 x 0 stands for media that
    // could not be determined.
    if (driver_form) page = printers_.default_media_mm(printer).value_or(PageSizeMm{0, 0});
    const DirectPrintSettings settings{std::move(printer), request.copies, driver_form,
                                       driver_form && request.orientation == "landscape", page.width, page.height};

    // The step keeps its own reference for the whole wait.
    auto [slot, channel] = PrintResultSlot<void>::create();
    // The task owns copies of the settings and the slot, and the callback holds the slot alone, so
    // a print that answers after the time limit does not reach into this finished call.
    auto posted = host_.post([this, reporter = slot, settings] {
        host_.print(settings, [reporter](Result<void> done) { reporter->report(std::move(done)); });
    });
    if (!posted) {
        close_window();
        return make_error("Access print WebView: " + posted.error());
    }
    log_(request.operationId, "spooler-requested", "Print job handed to the print web view's direct print", job.start);

    Result<void> done;
    switch (wait_for_print_result(*channel, timeouts_.direct_print, done)) {
    case WaitOutcome::ready:
        break;
    // After a timeout or a closed channel the print may still be under way in the window, so it is
    // not reused.
    case WaitOutcome::timed_out:
        close_window();
        return make_error("WebView2 direct printing timed out after 20 seconds");
    case WaitOutcome::closed:
        close_window();
        return make_error("WebView2 print callback closed unexpectedly");
    }
    // The web view did answer, so even a failed print leaves the window open.
    if (!done) return done;
    log_(request.operationId, "spooler-accepted", "Print job accepted by the print system from the print web view", job.start);
    return {};
}

// Captures whatever the last render left in the window, which is why the job is not needed. Unlike
// direct_print, it keeps the window open on every failure.
Result<PrintRaster> HiddenPrintView::capture_raster(const PrintJob&) {
    // Only the posted work and the capture hold the slot: if both go without
    // a report, the wait ends at once.
    auto created = PrintResultSlot<PrintRaster>::create();
    auto posted = host_.post([this, slot = std::move(created.first)] {
        host_.capture_canvas([slot](Result<PrintRaster> raster) { slot->report(std::move(raster)); });
    });
    if (!posted) return make_error("Access print WebView for raster capture: " + posted.error());
    Result<PrintRaster> raster = make_error("");
    switch (wait_for_print_result(*created.second, timeouts_.raster_capture, raster)) {
    case WaitOutcome::ready:
        // Holds either the pixels or the capture's own error, passed on unchanged.
        return raster;
    case WaitOutcome::closed:
        return make_error("Raster capture callback closed");
    case WaitOutcome::timed_out:
        break;
    }
    return make_error("Raster capture timed out");
}

Result<void> HiddenPrintView::ensure_window() {
    auto found = find_or_build(1.0, 1.0, false);
    if (!found) return make_error("Prewarm hidden print WebView: " + found.error());
    return {};
}

// Does not wait for the close. The window's existence is checked when the task runs, since an
// earlier task may have closed it by then.
void HiddenPrintView::close_window() {
    (void)host_.post([this] {
        if (host_.exists()) host_.close();
    });
}

void prewarm_print_worker(HiddenPrintView& view, const PrintStageLog& log, std::chrono::milliseconds pause) {
    std::this_thread::sleep_for(pause);
    // Taken after the pause, so the logged time covers only the window's creation or lookup.
    const auto start = steady_clock::now();
    auto ready = view.ensure_window();
    if (ready) {
        log("print-worker", "prewarm-completed", "Hidden print worker prewarmed during application startup", start);
    } else {
        // A failure is only logged, because the next print looks for the window again and builds
        // it if needed.
        log("print-worker", "prewarm-failed", ready.error(), start);
    }
}

} // namespace quillmar::printing
