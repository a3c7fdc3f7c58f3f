#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <webkit2/webkit2.h>

#include "platform/linux/shell/web_view_window.h"
#include "shell/page_recovery.h"

namespace quillmar::platform::linux_shell {

// Keeps the main window's page alive: when its web process ends, the window
// opens its start page again and the start-up log says why, until the
// recovery rules give up; then failed runs with the reason. Without this a
// crashed page leaves a dead window and a program that neither works nor ends.
class PageProcessWatch {
public:
    using Note = std::function<void(std::string_view line)>;
    using Failed = std::function<void(std::string reason)>;

    // Watches window's view until the watch is dropped; drop it before the
    // window goes. failed runs at most once, on the main thread.
    PageProcessWatch(WebViewWindow& window, Note note, Failed failed);
    PageProcessWatch(const PageProcessWatch&) = delete;
    PageProcessWatch& operator=(const PageProcessWatch&) = delete;
    ~PageProcessWatch();

private:
    static void on_web_process_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer data);

    WebViewWindow& window_;
    WebKitWebView* view_;
    Note note_;
    Failed failed_;
    shell::PageRecovery recovery_;
};

} // namespace quillmar::platform::linux_shell
