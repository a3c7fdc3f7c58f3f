/*
 * Evaluates JavaScript in a view and hands the value or the error text to a callback. Each call
 * travels through WebKit as its own heap-allocated ScriptCall, which script_finished takes back
 * and frees, so several may be pending at once.
 */
#include <memory>

#include "platform/linux/printing/print_view/webkit_print_steps.h"

namespace quillmar::platform::print_view {
namespace {

struct ScriptCall {
    std::function<void(Result<JSCValue*>)> done;
};

void script_finished(GObject* source, GAsyncResult* result, gpointer data) {
    std::unique_ptr<ScriptCall> call(static_cast<ScriptCall*>(data));
    GError* error = nullptr;
    JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error);
    if (value == nullptr) {
        // The message of an exception the script threw, as the page wrote it.
        std::string text = error != nullptr ? error->message : "no result";
        if (error != nullptr) g_error_free(error);
        call->done(make_error(std::move(text)));
        return;
    }
    // The callback only borrows the value, which is released on the next line; one that keeps it
    // needs its own reference.
    call->done(value);
    g_object_unref(value);
}

} // namespace

std::string gerror_text(const GError* error) {
    if (error == nullptr) return "unknown error";
    // A message "Not found" in domain g-io-error-quark with code 1 reads "Not found
    // (g-io-error-quark 1)".
    return std::string(error->message) + " (" + g_quark_to_string(error->domain) + " " + std::to_string(error->code) +
           ")";
}

void run_javascript(WebKitWebView* view, const std::string& script, std::function<void(Result<JSCValue*>)> done) {
    webkit_web_view_evaluate_javascript(view, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr,
                                        nullptr, script_finished, new ScriptCall{std::move(done)});
}

} // namespace quillmar::platform::print_view
