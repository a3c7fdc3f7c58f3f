// print_silent of a typical 80 mm receipt through the real program, per
// provider, from the page's call to its answer (the spooler has the job
// then), beside the bare cost of the same WebKit print operation and the
// same CUPS submissions without the pipeline around them. Starts a private
// cupsd; needs a display (DISPLAY, e.g. Xvfb).
#include <benchmark/benchmark.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdlib>
#include <memory>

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

void BM_PrintSilent(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) return state.SkipWithError("needs a display");
    const char* providers[] = {"webview2", "escpos", "windows-gdi"};
    const std::string provider = providers[state.range(0)];
    state.SetLabel(provider);
    TempDir dir;
    WebDriver driver(user_folders_env(dir.path(), true));
    driver.start_session(QUILLMAR_PROGRAM);
    const json args{{"html", provider == "webview2" ? kReceipt : kRasterReceipt}, {"operationId", "bench"},
                    {"printProvider", provider}, {"printerName", provider == "escpos" ? "Kitchen" : "Receipt"}};
    for (auto _ : state) {
        const json ms = driver.execute_async(kTimedPrint, json::array({args}));
        if (!ms.is_number()) return state.SkipWithError(ms.dump().c_str());
        state.SetIterationTime(ms.get<double>() / 1000);
    }
}
BENCHMARK(BM_PrintSilent)->DenseRange(0, 2)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// The same WebKit print operation in a bare offscreen web view.
void BM_BareWebKitPrint(benchmark::State& state) {
    if (!gtk_init_check(nullptr, nullptr)) return state.SkipWithError("needs a display");
    GtkWidget* window = gtk_offscreen_window_new();
    gtk_widget_set_size_request(window, 303, 567);
    auto* view = WEBKIT_WEB_VIEW(webkit_web_view_new());
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
    gtk_widget_show_all(window);
    bool loaded = false;
    g_signal_connect(view, "load-changed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer done) {
                         if (event == WEBKIT_LOAD_FINISHED) *static_cast<bool*>(done) = true;
                     }),
                     &loaded);
    webkit_web_view_load_html(view, kReceipt.c_str(), "about:blank");
    while (!loaded) g_main_context_iteration(nullptr, TRUE);

    for (auto _ : state) {
        GtkPrintSettings* settings = gtk_print_settings_new();
        gtk_print_settings_set_printer(settings, "Receipt");
        GtkPageSetup* setup = gtk_page_setup_new();
        GtkPaperSize* paper = gtk_paper_size_new_custom("bench", "bench", 80, 150, GTK_UNIT_MM);
        gtk_page_setup_set_paper_size(setup, paper);
        gtk_paper_size_free(paper);
        WebKitPrintOperation* operation = webkit_print_operation_new(view);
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
    }
    gtk_widget_destroy(window);
}
BENCHMARK(BM_BareWebKitPrint)->Iterations(10)->Unit(benchmark::kMillisecond);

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
        if (spooler.send_raw("Kitchen", "Quillmar ESC/POS print job", stream.value(), 1)) {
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
