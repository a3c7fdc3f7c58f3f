#include "platform/linux/shell/start_watch.h"

#include <memory>

namespace quillmar::platform::linux_shell {
namespace {

// Run in a world of its own so no page script sees or changes it: resolves
// once the page has put content in its root and two animation frames have
// run after that, that is once a frame with the content has been drawn.
constexpr const char* kDrawnScript = R"js(
  const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
  const root = () => document.getElementById('root') ?? document.body;
  while (!root()?.firstElementChild) await frame();
  await frame();
  await frame();
  return true;
)js";
constexpr const char* kWatchWorld = "quillmar-start-watch";

} // namespace

StartWatch::StartWatch(WebKitWebView* view, std::chrono::seconds bound, Failed failed)
    : view_(view), bound_(bound), failed_(std::move(failed)) {
    g_signal_connect(view_, "load-changed", G_CALLBACK(on_load_changed), this);
    timer_ = g_timeout_add_seconds(static_cast<guint>(bound_.count()), on_overdue, this);
}

StartWatch::~StartWatch() { stop(); }

void StartWatch::stop() {
    settled_ = true;
    if (timer_ != 0) g_source_remove(timer_);
    timer_ = 0;
    if (view_ != nullptr) g_signal_handlers_disconnect_by_data(view_, this);
    view_ = nullptr;
    if (asked_ != nullptr) asked_->watch = nullptr;
    asked_ = nullptr;
}

void StartWatch::settle(std::string failure) {
    if (settled_) return;
    auto failed = std::move(failed_);
    stop();
    // The owner may drop the watch from inside the call.
    if (!failure.empty()) failed(std::move(failure));
}

void StartWatch::on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
    auto& self = *static_cast<StartWatch*>(data);
    // A page that loads again (a reload or a navigation) is asked anew.
    if (event != WEBKIT_LOAD_FINISHED || self.asked_ != nullptr) return;
    self.asked_ = new FrameAsk{&self};
    webkit_web_view_call_async_javascript_function(view, kDrawnScript, -1, nullptr, kWatchWorld, nullptr, nullptr,
                                                   on_frame, self.asked_);
}

void StartWatch::on_frame(GObject* view, GAsyncResult* result, gpointer data) {
    std::unique_ptr<FrameAsk> ask(static_cast<FrameAsk*>(data));
    GError* error = nullptr;
    JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error);
    const bool drawn = value != nullptr;
    if (value != nullptr) g_object_unref(value);
    if (error != nullptr) g_error_free(error);
    if (ask->watch == nullptr) return;
    ask->watch->asked_ = nullptr;
    // A document that went away before it drew leaves the next load to answer.
    if (drawn) ask->watch->settle("");
}

gboolean StartWatch::on_overdue(gpointer data) {
    auto& self = *static_cast<StartWatch*>(data);
    self.timer_ = 0;
    self.settle("the page did not draw within " + std::to_string(self.bound_.count()) + " seconds");
    return G_SOURCE_REMOVE;
}

} // namespace quillmar::platform::linux_shell
