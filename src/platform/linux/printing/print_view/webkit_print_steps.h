#pragma once

#include <functional>
#include <string>

#include <webkit2/webkit2.h>

#include "common/result.h"
#include "printing/print_web_view.h"

// The print web view's asynchronous WebKit steps, main thread only. Each
// calls its callback once, on the main thread.
namespace quillmar::platform::print_view {

// "message (domain code)" of a GLib error.
std::string gerror_text(const GError* error);

// Runs the script in the view's current document; its value, or the
// failure of the script, reaches `done`.
void run_javascript(WebKitWebView* view, const std::string& script, std::function<void(Result<JSCValue*>)> done);

// Prints the current document without a dialog on the settings' queue.
void start_direct_print(WebKitWebView* view, const printing::DirectPrintSettings& settings,
                        std::function<void(Result<void>)> done);

// The first canvas's pixels, from a snapshot that shows the canvas alone at
// one CSS pixel per canvas pixel.
void capture_first_canvas(WebKitWebView* view, std::function<void(Result<printing::PrintRaster>)> done);

} // namespace quillmar::platform::print_view
