#include "platform/linux/shell/web_view_window.h"

#include <string_view>

#include "context/application_origin.h"
#include "platform/linux/shell/origin_scheme.h"
#include "platform/linux/shell/page_window.h"

namespace quillmar::platform::linux_shell {
namespace {

WebKitSettings* view_settings() {
    // No developer tools in any web view; no setting turns them on.
    return webkit_settings_new_with_settings("enable-developer-extras", FALSE, "enable-javascript", TRUE, nullptr);
}

// No document opens a window of its own: a link or script that asks for a new
// window gets none, and a Ctrl- or Shift-click on a link does not navigate
// (the bridge script hands such a link to the opener instead).
gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
    if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
        webkit_policy_decision_ignore(decision);
        return TRUE;
    }
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const guint modifiers = webkit_navigation_action_get_modifiers(action);
    if (webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED &&
        (modifiers & (GDK_CONTROL_MASK | GDK_SHIFT_MASK)) != 0) {
        webkit_policy_decision_ignore(decision);
        return TRUE;
    }
    return FALSE;
}

std::string start_url(const context::WindowConfig& config) {
    if (!config.external_url.empty()) return config.external_url;
    return std::string(context::kApplicationOrigin) + context::start_path(config);
}

} // namespace

WebViewWindow::WebViewWindow(const context::WindowConfig& config, const Parts& parts, Listener listener)
    : label_(config.label), start_url_(start_url(config)), listener_(std::move(listener)) {
    bridge_receiver_ = [this](std::string_view message, shell::CommandReply::Sink sink) {
        listener_.receiver(*this, message, std::move(sink));
    };
    // Only a window that shows the page has the bridge; the hidden print web
    // view, which shows what the printing service loads, has none.
    const bool shows_page = config.external_url.empty();
    WebKitUserContentManager* content = webkit_user_content_manager_new();
    if (shows_page) install_bridge_channel(content, parts.bridge_scripts, &bridge_receiver_, parts.poster);

    WebKitSettings* settings = view_settings();
    view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", parts.context, "user-content-manager",
                                         content, "settings", settings, "is-controlled-by-automation",
                                         parts.automation ? TRUE : FALSE, nullptr));
    g_object_unref(settings);
    g_object_unref(content);
    g_signal_connect(view_, "load-changed", G_CALLBACK(on_load_changed), this);
    if (shows_page) keep_page_on_origin(view_, start_url(config));
    g_signal_connect(view_, "decide-policy", G_CALLBACK(on_decide_policy), nullptr);
    // A crashed page listens no more: its close guard must not keep the
    // window from closing.
    g_signal_connect_swapped(view_, "web-process-terminated", G_CALLBACK(on_document_gone), this);
    // A WebDriver session closes its browsing context this way; the page's
    // own window.close() is not a way to close a window of the application.
    if (parts.automation) g_signal_connect(view_, "close", G_CALLBACK(on_close), this);

    window_ = config.offscreen ? gtk_offscreen_window_new() : gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window_), config.title.c_str());
    gtk_window_set_default_size(GTK_WINDOW(window_), static_cast<int>(config.width), static_cast<int>(config.height));
    if (config.offscreen) gtk_widget_set_size_request(window_, static_cast<int>(config.width), static_cast<int>(config.height));
    gtk_window_set_resizable(GTK_WINDOW(window_), config.resizable);
    gtk_window_set_decorated(GTK_WINDOW(window_), config.decorations);
    gtk_window_set_accept_focus(GTK_WINDOW(window_), config.focus);
    if (parts.icon != nullptr) gtk_window_set_icon(GTK_WINDOW(window_), parts.icon);
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    g_signal_connect(window_, "delete-event", G_CALLBACK(on_delete), this);
    g_signal_connect(window_, "destroy", G_CALLBACK(on_destroy), this);

    open_start_page();
    if (config.visible || config.offscreen) gtk_widget_show_all(window_);
}

WebViewWindow::~WebViewWindow() {
    if (window_ == nullptr) return;
    g_signal_handlers_disconnect_by_data(window_, this);
    g_signal_handlers_disconnect_by_data(view_, this);
    gtk_widget_destroy(window_);
}

void WebViewWindow::resize(int width, int height) {
    // An off-screen window takes its size from its request.
    gtk_widget_set_size_request(window_, width, height);
    gtk_window_resize(GTK_WINDOW(window_), width, height);
}

void WebViewWindow::set_title(const std::string& title) { gtk_window_set_title(GTK_WINDOW(window_), title.c_str()); }

std::string WebViewWindow::url() const {
    const char* uri = webkit_web_view_get_uri(view_);
    return uri != nullptr ? uri : "";
}

void WebViewWindow::evaluate_script(std::string script) {
    if (committed_) return run_script(script);
    scripts_after_commit_.push_back(std::move(script));
}

void WebViewWindow::run_script(const std::string& script) {
    webkit_web_view_evaluate_javascript(view_, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr,
                                        nullptr, nullptr, nullptr);
}

void WebViewWindow::destroy() {
    if (window_ != nullptr) gtk_widget_destroy(window_);
}

void WebViewWindow::open_start_page() { webkit_web_view_load_uri(view_, start_url_.c_str()); }

void WebViewWindow::on_document_gone(gpointer data) { static_cast<WebViewWindow*>(data)->listener_.document_changed(); }

void WebViewWindow::on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
    auto& self = *static_cast<WebViewWindow*>(data);
    if (event != WEBKIT_LOAD_COMMITTED) return;
    self.listener_.document_changed();
    if (self.committed_) return;
    self.committed_ = true;
    for (const auto& script : self.scripts_after_commit_) self.run_script(script);
    self.scripts_after_commit_.clear();
}

void WebViewWindow::on_close(WebKitWebView*, gpointer data) {
    gtk_widget_destroy(static_cast<WebViewWindow*>(data)->window_);
}

gboolean WebViewWindow::on_delete(GtkWidget*, GdkEvent*, gpointer data) {
    return static_cast<WebViewWindow*>(data)->listener_.close_requested() ? TRUE : FALSE;
}

void WebViewWindow::on_destroy(GtkWidget*, gpointer data) {
    auto& self = *static_cast<WebViewWindow*>(data);
    // The view outlives this handler a little; its signals must not reach a
    // window object its owner is about to delete.
    g_signal_handlers_disconnect_by_data(self.view_, &self);
    self.window_ = nullptr;
    self.view_ = nullptr;
    // The owner may delete this window from inside the call.
    auto destroyed = std::move(self.listener_.destroyed);
    destroyed();
}

} // namespace quillmar::platform::linux_shell
