// print_silent of a typical 80 mm receipt through the real program, per
// provider, from the page's call to its answer (the spooler has the job
// then), beside a bare WebKitGTK program printing the same receipt and the
// same CUPS submissions without the pipeline around them. Starts a private
// cupsd; needs a display (DISPLAY, e.g. Xvfb).
#include <benchmark/benchmark.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/linux/printing/cups_spoolers.h"
#include "printing/cups_harness.h"
#include "printing/escpos_raster.h"
#include "program/program_env.h"
#include "program/web_driver.h"
#include "support/temp_dir.h"

namespace {

using namespace quillmar;
using namespace quillmar::testing;
using nlohmann::json;

// 80 mm wide, a dozen lines; the raster version draws its markup as an SVG
// image with foreignObject into a 576-dot canvas, as the page does.
const std::string kReceipt = R"(<!doctype html><html><head><style>
@page { size: 80mm 150mm; margin: 0 } body { margin: 0; font: 12px sans-serif; width: 72mm; padding: 4mm }
</style></head><body><h2>Quillmar Cafe</h2><p>Receipt 1042 · Till 3</p>
<p>Coffee 2 x 2.50 = 5.00</p><p>Croissant 1 x 1.80 = 1.80</p><p>Water 1 x 1.20 = 1.20</p>
<p><b>Total 8.00</b></p><p>Paid by card</p><p>Thank you</p></body></html>)";

const std::string kRasterReceipt = R"(<!doctype html><html><head><style>
@page { size: 80mm 150mm; margin: 0 } body { margin: 0 }
</style></head><body><canvas width="576" height="1000" style="width: 72mm"></canvas><script>
{
window.__quillmarRasterReady = false;
const markup = '<div xmlns="http://www.w3.org/1999/xhtml" style="font: 24px sans-serif; width: 576px">' +
  '<h2>Quillmar Cafe</h2><p>Receipt 1042</p><p>Coffee 2 x 2.50 = 5.00</p><p>Croissant 1 x 1.80 = 1.80</p>' +
  '<p><b>Total 8.00</b></p><p>Thank you</p></div>';
const svg = '<svg xmlns="http://www.w3.org/2000/svg" width="576" height="1000"><foreignObject width="576" height="1000">' +
  markup + '</foreignObject></svg>';
const image = new Image();
image.onload = () => {
  const context = document.querySelector("canvas").getContext("2d");
  context.fillStyle = "#fff";
  context.fillRect(0, 0, 576, 1000);
  context.drawImage(image, 0, 0);
  window.__quillmarRasterReady = true;
};
image.src = "data:image/svg+xml;charset=utf-8," + encodeURIComponent(svg);
}
</script></body></html>)";

constexpr const char* kTimedPrint = R"js(
  var done = arguments[arguments.length - 1], start = performance.now();
  window.__QUILLMAR_INTERNALS__.invoke('print_silent', arguments[0]).then(
    function () { done(performance.now() - start); }, function (error) { done(String(error)); });
)js";

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double ms_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The real program with automation; each print answers its milliseconds
// from the page's call to the answer (the spooler has the job then).
class ProgramPrinter {
public:
    ProgramPrinter() : driver_(user_folders_env(dir_.path(), true)) { driver_.start_session(QUILLMAR_PROGRAM); }

    std::optional<double> print(json args, const std::string& operation_id) {
        args["operationId"] = operation_id;
        const json ms = driver_.execute_async(kTimedPrint, json::array({args}));
        if (!ms.is_number()) return std::nullopt;
        return ms.get<double>();
    }

    // The mean milliseconds from the start of the operation's prints to each
    // of their stages, from the program's own stage lines.
    std::map<std::string, double> stage_means(const std::string& operation_id) const {
        std::ifstream log(dir_.path() / "local" / "Quillmar" / "logs" / "quillmar.jsonl");
        std::map<std::string, std::pair<double, int>> sums;
        for (std::string line; std::getline(log, line);) {
            const json entry = json::parse(line, nullptr, false);
            if (!entry.is_object() || entry.value("operationId", "") != operation_id) continue;
            auto& [total, count] = sums[entry["stage"].get<std::string>()];
            total += entry["elapsedMs"].get<double>();
            ++count;
        }
        std::map<std::string, double> means;
        for (const auto& [stage, sum] : sums) means[stage] = sum.first / sum.second;
        return means;
    }

private:
    TempDir dir_;
    WebDriver driver_;
};

// What a bare WebKitGTK program does to print a receipt without a dialog:
// an off-screen web view, the document loaded into it, one print operation
// on the same queue with the same page setup as the program's (the page's
// size, no margins, one copy).
class BareWebKitPrinter {
public:
    BareWebKitPrinter() {
        window_ = gtk_offscreen_window_new();
        gtk_widget_set_size_request(window_, 303, 567);
        view_ = WEBKIT_WEB_VIEW(webkit_web_view_new());
        gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
        gtk_widget_show_all(window_);
        g_signal_connect(view_, "load-changed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer done) {
                             if (event == WEBKIT_LOAD_FINISHED) *static_cast<bool*>(done) = true;
                         }),
                         &loaded_);
    }
    BareWebKitPrinter(const BareWebKitPrinter&) = delete;
    BareWebKitPrinter& operator=(const BareWebKitPrinter&) = delete;
    ~BareWebKitPrinter() { gtk_widget_destroy(window_); }

    // Loads the document, then prints it: the milliseconds of both.
    double load_and_print(const std::string& html, const char* printer, double width_mm, double height_mm) {
        const auto start = std::chrono::steady_clock::now();
        loaded_ = false;
        webkit_web_view_load_html(view_, html.c_str(), "about:blank");
        while (!loaded_) g_main_context_iteration(nullptr, TRUE);
        print_loaded(printer, width_mm, height_mm);
        return ms_since(start);
    }

    // Prints the document already loaded: the milliseconds of the print.
    double print_loaded(const char* printer, double width_mm, double height_mm) {
        const auto start = std::chrono::steady_clock::now();
        GtkPrintSettings* settings = gtk_print_settings_new();
        gtk_print_settings_set_printer(settings, printer);
        gtk_print_settings_set_n_copies(settings, 1);
        GtkPageSetup* setup = gtk_page_setup_new();
        GtkPaperSize* paper = gtk_paper_size_new_custom("bench", "bench", width_mm, height_mm, GTK_UNIT_MM);
        gtk_page_setup_set_paper_size(setup, paper);
        gtk_paper_size_free(paper);
        for (auto set_margin : {gtk_page_setup_set_top_margin, gtk_page_setup_set_bottom_margin,
                                gtk_page_setup_set_left_margin, gtk_page_setup_set_right_margin}) {
            set_margin(setup, 0, GTK_UNIT_MM);
        }
        WebKitPrintOperation* operation = webkit_print_operation_new(view_);
        webkit_print_operation_set_print_settings(operation, settings);
        webkit_print_operation_set_page_setup(operation, setup);
        bool finished = false;
        g_signal_connect(operation, "finished", G_CALLBACK(+[](WebKitPrintOperation*, gpointer done) {
                             *static_cast<bool*>(done) = true;
                         }),
                         &finished);
        webkit_print_operation_print(operation);
        while (!finished) g_main_context_iteration(nullptr, TRUE);
        g_object_unref(operation);
        g_object_unref(setup);
        g_object_unref(settings);
        return ms_since(start);
    }

private:
    GtkWidget* window_ = nullptr;
    WebKitWebView* view_ = nullptr;
    bool loaded_ = false;
};

// print_silent "webview2" of the receipt beside a bare WebKit program that
// loads the same receipt and prints it, in turns; after one print of each
// that is not counted, as the first print after start pays for loading the
// print system. Writes where the program's time goes by its stage lines.
void BM_DirectPrintBesideBareWebKit(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr || !gtk_init_check(nullptr, nullptr)) {
        return state.SkipWithError("needs a display");
    }
    ProgramPrinter program;
    BareWebKitPrinter bare;
    const json args{{"html", kReceipt}, {"printerName", "Receipt"}};
    const auto first = program.print(args, "bench-first");
    if (!first) return state.SkipWithError("the program's print failed");
    bare.load_and_print(kReceipt, "Receipt", 80, 150);

    std::vector<double> program_ms, bare_ms, bare_print_ms;
    for (auto _ : state) {
        const auto ms = program.print(args, "bench");
        if (!ms) return state.SkipWithError("the program's print failed");
        program_ms.push_back(*ms);
        bare_ms.push_back(bare.load_and_print(kReceipt, "Receipt", 80, 150));
        bare_print_ms.push_back(bare.print_loaded("Receipt", 80, 150));
        state.SetIterationTime(*ms / 1000);
    }
    // Medians: on a shared machine a few turns are held up by others' work.
    state.counters["first_print_ms"] = *first;
    state.counters["program_ms"] = median(program_ms);
    state.counters["bare_ms"] = median(bare_ms);
    state.counters["bare_print_only_ms"] = median(bare_print_ms);
    state.counters["ratio"] = median(program_ms) / median(bare_ms);
    state.counters["ratio_to_print_only"] = median(program_ms) / median(bare_print_ms);
    for (const auto& [stage, ms] : program.stage_means("bench")) std::fprintf(stderr, "  %-18s %6.1f ms\n", stage.c_str(), ms);
}
BENCHMARK(BM_DirectPrintBesideBareWebKit)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// The raster providers through the real program; their bare baselines are
// the CUPS jobs below.
void BM_RasterPrintSilent(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) return state.SkipWithError("needs a display");
    const std::string provider = state.range(0) == 0 ? "escpos" : "windows-gdi";
    state.SetLabel(provider);
    ProgramPrinter program;
    const json args{{"html", kRasterReceipt}, {"printProvider", provider},
                    {"printerName", provider == "escpos" ? "Kitchen" : "Receipt"}};
    for (auto _ : state) {
        const auto ms = program.print(args, "bench");
        if (!ms) return state.SkipWithError("the program's print failed");
        state.SetIterationTime(*ms / 1000);
    }
    for (const auto& [stage, ms] : program.stage_means("bench")) std::fprintf(stderr, "  %-18s %6.1f ms\n", stage.c_str(), ms);
}
BENCHMARK(BM_RasterPrintSilent)->DenseRange(0, 1)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// A 576 x 1000 raster, the receipt's size at 203 dpi.
printing::PrintRaster receipt_raster() {
    printing::PrintRaster raster{576, 1000, std::vector<std::uint8_t>(576 * 1000 * 4, 255)};
    for (std::size_t i = 0; i < raster.rgba.size(); i += 4 * 7) raster.rgba[i] = raster.rgba[i + 1] = raster.rgba[i + 2] = 0;
    return raster;
}

// The same raw CUPS job without the pipeline.
void BM_BareCupsRawJob(benchmark::State& state) {
    auto stream = printing::build_escpos_raster(receipt_raster(), {72, 203, 4, true});
    platform::cups::CupsRawSpooler spooler;
    for (auto _ : state) {
        if (!spooler.send_raw("Kitchen", "Quillmar ESC/POS print job", stream.value(), 1)) {
            return state.SkipWithError("the spooler refused the job");
        }
    }
}
BENCHMARK(BM_BareCupsRawJob)->Iterations(10)->Unit(benchmark::kMillisecond);

// The same PDF page job without the pipeline.
void BM_BareCupsPageJob(benchmark::State& state) {
    const auto raster = receipt_raster();
    printing::DeviceBitmap bitmap{raster.width, raster.height, raster.rgba};
    platform::cups::CupsPageSpooler spooler;
    for (auto _ : state) {
        auto document = spooler.open_printer("Receipt");
        if (!document) return state.SkipWithError(document.error().c_str());
        auto& page = *document.value();
        if (!page.start_document("Quillmar print job") || !page.start_page() || !page.draw(bitmap, 575, 998) ||
            !page.end_page() || !page.end_document()) {
            return state.SkipWithError("the page job failed");
        }
    }
}
BENCHMARK(BM_BareCupsPageJob)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    auto started = CupsHarness::start();
    if (!started) {
        std::fprintf(stderr, "%s\n", started.error().c_str());
        return 1;
    }
    std::unique_ptr<CupsHarness> harness = std::move(started).value();
    if (!harness->add_pdf_queue("Receipt") || !harness->add_capture_queue("Kitchen")) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
