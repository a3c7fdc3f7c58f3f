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
        const shell::BridgeScripts& bridge_scripts;
        const MainThreadPoster* poster;
        bool automation;
        GdkPixbuf* icon;
    };
    using Receiver = std::function<void(WebViewWindow& window, std::string_view message,
                                        shell::CommandReply::Sink sink)>;
    // What the window tells its owner, on the main thread.
    struct Listener {
        Receiver receiver;
        // The window is gone; the owner may delete this object inside.
        std::function<void()> destroyed;
        // The close button was pressed: true keeps the window open.
        std::function<bool()> close_requested;
        // A new document has committed, or the page's process has ended: the
        // old document's page state is gone.
        std::function<void()> document_changed;
    };

    // Builds the window and its view and opens the start page; shows it when
    // the configuration says so.
    WebViewWindow(const context::WindowConfig& config, const Parts& parts, Listener listener);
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

    // Evaluates now when a document has committed, else on the first commit:
    // a script evaluated before that would be lost.
    void evaluate_script(std::string script);
    // As the close button would, without asking the owner first.
    void destroy();
    // Loads the start page the window opened with.
    void open_start_page();

private:
    static void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
    static void on_document_gone(gpointer self);
    static void on_close(WebKitWebView* view, gpointer self);
    static gboolean on_delete(GtkWidget* widget, GdkEvent* event, gpointer self);
    static void on_destroy(GtkWidget* widget, gpointer self);
    void run_script(const std::string& script);

    std::string label_;
    std::string start_url_;
    GtkWidget* window_ = nullptr;
    WebKitWebView* view_ = nullptr;
    bool committed_ = false;
    std::vector<std::string> scripts_after_commit_;
    BridgeReceiver bridge_receiver_;
    Listener listener_;
};

} // namespace quillmar::platform::linux_shell
