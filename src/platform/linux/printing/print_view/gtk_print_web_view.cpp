/*
 * Keeps the print web view in a hidden window of the application, looked up by its label at each
 * call, so no pointer to it is stored. Callers reach the main thread through post; the other
 * overrides use app_ without the lock and belong inside that posted work. build makes the window,
 * then the load, script, print and capture steps hand its view to the WebKit helpers, whose
 * results come back later through callbacks.
 */
#include "platform/linux/printing/print_view/gtk_print_web_view.h"

#include <algorithm>
#include <cmath>

#include "platform/linux/printing/print_view/print_documents.h"
#include "platform/linux/printing/print_view/webkit_print_steps.h"

namespace quillmar::platform::print_view {
namespace {

// The window layer works in whole pixels.
int whole_pixels(double logical) {
    // NaN would pass through clamp, and converting it to int is undefined. Infinity also gives 1
    // here, not the upper limit.
    if (!std::isfinite(logical)) return 1;
    // Rounds up so a partial pixel is not cut off: 793.7 gives 794, 0 gives 1 and 50000 gives
    // 30000.
    return static_cast<int>(std::clamp(std::ceil(logical), 1.0, 30000.0));
}

gboolean close_window_of(gpointer view) {
    // A view whose window is gone already is its own top level.
    GtkWidget* top = gtk_widget_get_toplevel(GTK_WIDGET(view));
    if (GTK_IS_WINDOW(top)) gtk_widget_destroy(top);
    g_object_unref(view);
    return G_SOURCE_REMOVE;
}

// A print view whose web process has ended prints nothing more: it goes,
// and the next print builds a new one. Later, not inside the engine's own
// handling of the ended process.
void close_when_process_ends(WebKitWebView* view) {
    g_signal_connect(view, "web-process-terminated",
                     G_CALLBACK(+[](WebKitWebView* ended, WebKitWebProcessTerminationReason, gpointer) {
                         // The reference keeps the view valid until the idle call, even if its
                         // window closes first; close_window_of releases it.
                         g_idle_add(close_window_of, g_object_ref(ended));
                     }),
                     nullptr);
}

} // namespace

void GtkPrintWebView::attach(linux_shell::LinuxApp& app) {
    std::unique_lock hold(attached_);
    app_ = &app;
}

void GtkPrintWebView::detach() {
    std::unique_lock hold(attached_);
    app_ = nullptr;
}

Result<void> GtkPrintWebView::post(std::function<void()> work) {
    std::shared_lock hold(attached_);
    if (app_ == nullptr) return make_error("The application is not running");
    // The shared lock is held across this call, so detach cannot return while the application is
    // in use here. The work itself runs later from the loop, outside the lock.
    return app_->post(std::move(work));
}

// Main thread only, inside posted work: the application is attached then.
linux_shell::WebViewWindow* GtkPrintWebView::window() { return app_->find_window(printing::kPrintWorkerLabel); }

bool GtkPrintWebView::exists() { return window() != nullptr; }

Result<void> GtkPrintWebView::build(double width, double height) {
    context::WindowConfig config;
    config.label = printing::kPrintWorkerLabel;
    config.external_url = "about:blank";
    config.title = "Quillmar Print";
    config.width = whole_pixels(width);
    config.height = whole_pixels(height);
    config.resizable = true;
    config.decorations = false;
    config.visible = false;
    config.focus = false;
    config.offscreen = true;
    app_->create_window(config);
    // Must be the address the window was built with: the policy admits it once, by exact
    // comparison, and refuses other navigations until a document is loaded.
    admit_only_print_documents(window()->view(), config.external_url);
    close_when_process_ends(window()->view());
    return {};
}

void GtkPrintWebView::resize(double width, double height) {
    if (auto* found = window()) found->resize(whole_pixels(width), whole_pixels(height));
}

void GtkPrintWebView::set_title(const std::string& title) {
    if (auto* found = window()) found->set_title(title);
}

void GtkPrintWebView::close() {
    if (auto* found = window()) found->destroy();
}

void GtkPrintWebView::load_document(const std::string& html, const std::string& script,
                                    std::function<void()> committed) {
    if (auto* found = window()) load_print_document(found->view(), html, script, std::move(committed));
}

void GtkPrintWebView::run_script(const std::string& script, std::function<void(Result<std::string>)> done) {
    auto* found = window();
    if (found == nullptr) return;
    run_javascript(found->view(), script, [done = std::move(done)](Result<JSCValue*> value) {
        if (!value) return done(std::move(value).take_error());
        // Converted inside the callback because script_finished releases the value as soon as this
        // returns. Indent 0 keeps the JSON on one line.
        char* json = jsc_value_to_json(value.value(), 0);
        // undefined has no JSON form.
        std::string text = json != nullptr ? json : "null";
        g_free(json);
        done(std::move(text));
    });
}

void GtkPrintWebView::print(const printing::DirectPrintSettings& settings, std::function<void(Result<void>)> done) {
    if (auto* found = window()) start_direct_print(found->view(), settings, std::move(done));
}

void GtkPrintWebView::capture_canvas(std::function<void(Result<printing::PrintRaster>)> done) {
    if (auto* found = window()) capture_first_canvas(found->view(), std::move(done));
}

} // namespace quillmar::platform::print_view
