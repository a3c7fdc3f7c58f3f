#pragma once

#include <chrono>
#include <functional>
#include <string>

#include <webkit2/webkit2.h>

namespace quillmar::platform::linux_shell {

// A start ends with the main window's page drawn or with a reason: from the
// window's creation its page must load and draw a frame with content within
// the bound (a page whose web process ended meanwhile is loaded again, see
// PageProcessWatch). Without this a start whose page never arrives shows an
// empty window and says nothing.
class StartWatch {
public:
    using Failed = std::function<void(std::string reason)>;

    // Watches view until it has drawn; failed runs at most once, on the main
    // thread, and not after the watch is dropped.
    StartWatch(WebKitWebView* view, std::chrono::seconds bound, Failed failed);
    StartWatch(const StartWatch&) = delete;
    StartWatch& operator=(const StartWatch&) = delete;
    ~StartWatch();

private:
    // One asked frame; its answer comes even after the watch is gone.
    struct FrameAsk {
        StartWatch* watch;
    };

    static void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer data);
    static gboolean on_overdue(gpointer data);
    static void on_frame(GObject* view, GAsyncResult* result, gpointer data);
    void settle(std::string failure);
    void stop();

    WebKitWebView* view_;
    std::chrono::seconds bound_;
    Failed failed_;
    guint timer_ = 0;
    FrameAsk* asked_ = nullptr;
    bool settled_ = false;
};

} // namespace quillmar::platform::linux_shell
