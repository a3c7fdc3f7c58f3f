#include <optional>

#include "platform/linux/printing/print_view/webkit_print_steps.h"

namespace quillmar::platform::print_view {
namespace {

// One print operation until WebKit reports it finished; `finished` also
// follows a failure, which `failed` reports first.
struct PrintCall {
    std::function<void(Result<void>)> done;
    std::optional<std::string> failure;
};

std::string failure_text(const GError* error) {
    if (error != nullptr && error->domain == WEBKIT_PRINT_ERROR && error->code == WEBKIT_PRINT_ERROR_PRINTER_NOT_FOUND) {
        return "The selected printer is unavailable or offline";
    }
    return "WebView2 print failed: " + gerror_text(error);
}

void print_failed(WebKitPrintOperation*, GError* error, gpointer data) {
    auto* call = static_cast<PrintCall*>(data);
    if (!call->failure) call->failure = failure_text(error);
}

void print_finished(WebKitPrintOperation* operation, gpointer data) {
    auto* call = static_cast<PrintCall*>(data);
    auto done = std::move(call->done);
    const std::optional<std::string> failure = call->failure;
    g_signal_handlers_disconnect_by_data(operation, data);
    delete call;
    // The operation is released once its signal has returned.
    g_idle_add(
        [](gpointer op) -> gboolean {
            g_object_unref(op);
            return G_SOURCE_REMOVE;
        },
        operation);
    done(failure ? Result<void>(make_error(*failure)) : Result<void>());
}

GtkPageSetup* page_setup(const printing::DirectPrintSettings& settings) {
    GtkPageSetup* setup = gtk_page_setup_new();
    // Without a size the printer's paper is not known: GTK's default stays.
    if (settings.width_mm > 0 && settings.height_mm > 0) {
        GtkPaperSize* paper = gtk_paper_size_new_custom("quillmar-page", "Quillmar page", settings.width_mm,
                                                        settings.height_mm, GTK_UNIT_MM);
        gtk_page_setup_set_paper_size(setup, paper);
        gtk_paper_size_free(paper);
    }
    gtk_page_setup_set_orientation(setup, settings.landscape ? GTK_PAGE_ORIENTATION_LANDSCAPE
                                                             : GTK_PAGE_ORIENTATION_PORTRAIT);
    gtk_page_setup_set_top_margin(setup, 0, GTK_UNIT_MM);
    gtk_page_setup_set_bottom_margin(setup, 0, GTK_UNIT_MM);
    gtk_page_setup_set_left_margin(setup, 0, GTK_UNIT_MM);
    gtk_page_setup_set_right_margin(setup, 0, GTK_UNIT_MM);
    return setup;
}

// WebKit lays a print out 1.25 times as wide as the paper is in points and
// then scales the document's width to the paper's: narrower content prints
// enlarged by a fifteenth, wider content shrinks. A document exactly as wide
// as the paper, its overflow clipped, prints at 100 %.
std::string exact_width_script(double width_mm) {
    const std::string width = std::to_string(width_mm) + "mm";
    return R"((() => {
  const style = document.getElementById("quillmar-print-width") || document.createElement("style");
  style.id = "quillmar-print-width";
  style.textContent = "html { width: )" + width + " !important; min-width: " + width + " !important; max-width: " +
           width + R"( !important; overflow: hidden !important; } body { overflow: clip !important; }";
  document.documentElement.appendChild(style);
})())";
}

void print_now(WebKitWebView* view, const printing::DirectPrintSettings& settings,
               std::function<void(Result<void>)> done) {
    GtkPrintSettings* print_settings = gtk_print_settings_new();
    gtk_print_settings_set_printer(print_settings, settings.printer.c_str());
    gtk_print_settings_set_n_copies(print_settings, settings.copies);
    gtk_print_settings_set_orientation(print_settings, settings.landscape ? GTK_PAGE_ORIENTATION_LANDSCAPE
                                                                          : GTK_PAGE_ORIENTATION_PORTRAIT);
    GtkPageSetup* setup = page_setup(settings);

    WebKitPrintOperation* operation = webkit_print_operation_new(view);
    webkit_print_operation_set_print_settings(operation, print_settings);
    webkit_print_operation_set_page_setup(operation, setup);
    g_object_unref(print_settings);
    g_object_unref(setup);

    auto* call = new PrintCall{std::move(done), std::nullopt};
    g_signal_connect(operation, "failed", G_CALLBACK(print_failed), call);
    g_signal_connect(operation, "finished", G_CALLBACK(print_finished), call);
    webkit_print_operation_print(operation);
}

} // namespace

void start_direct_print(WebKitWebView* view, const printing::DirectPrintSettings& settings,
                        std::function<void(Result<void>)> done) {
    const double width_mm = settings.landscape ? settings.height_mm : settings.width_mm;
    // The paper's width is not known for a driver form the spooler says nothing of.
    if (width_mm <= 0) return print_now(view, settings, std::move(done));
    g_object_ref(view);
    run_javascript(view, exact_width_script(width_mm), [view, settings, done = std::move(done)](Result<JSCValue*>) mutable {
        // A document that refuses the style still prints, as WebKit lays it out.
        print_now(view, settings, std::move(done));
        g_object_unref(view);
    });
}

} // namespace quillmar::platform::print_view
