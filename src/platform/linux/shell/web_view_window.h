#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "context/app_config.h"
#include "platform/linux/shell/bridge_channel.h"

namespace quillmar::platform::linux_shell {

// One window of the application with its web view.
class WebViewWindow {
public:
    struct Parts {
        WebKitWebContext* context;
        const std::string& bridge_script;
        const MainThreadPoster* poster;
        bool automation;
    };
    using Receiver = std::function<void(WebViewWindow& window, std::string_view message,
                                        dispatch::CommandReply::Sink sink)>;

    // Builds the window and its view and opens the start page; shows it when
    // the configuration says so.
    WebViewWindow(const context::WindowConfig& config, const Parts& parts, Receiver receiver,
                  std::function<void()> on_destroyed);
    WebViewWindow(const WebViewWindow&) = delete;
    WebViewWindow& operator=(const WebViewWindow&) = delete;
    ~WebViewWindow();

    const std::string& label() const { return label_; }
    WebKitWebView* view() const { return view_; }
    // The top frame's current URI.
    std::string url() const;

    // Inner size in logical pixels.
    void resize(int width, int height);
    void set_title(const std::string& title);
    // Destroys the window; the owner's on_destroyed runs before this returns.
    void destroy();

    // Evaluates now when a document has committed, else on the first commit:
    // a script evaluated before that would be lost.
    void evaluate_script(std::string script);

private:
    static void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
    static void on_close(WebKitWebView* view, gpointer self);
    static void on_destroy(GtkWidget* widget, gpointer self);
    void run_script(const std::string& script);

    std::string label_;
    GtkWidget* window_ = nullptr;
    WebKitWebView* view_ = nullptr;
    bool committed_ = false;
    std::vector<std::string> scripts_after_commit_;
    BridgeReceiver bridge_receiver_;
    std::function<void()> on_destroyed_;
};

} // namespace quillmar::platform::linux_shell
