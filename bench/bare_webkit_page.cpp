// The baseline: a minimal WebKitGTK program that shows the same embedded
// page in a 1200 x 820 window (with --trivial, a page of one block in the
// set-up gate's colour instead) and answers a script message with reply by
// echoing it. With QUILLMAR_WEBVIEW_AUTOMATION=true WebKitWebDriver can
// drive it, as it drives the real program.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "context/asset_origin.h"

namespace {

// A GTK program whose custom URI scheme is answered in-process: main sets up the context, scheme
// handler, message handler and view, then loads one page and enters the GTK loop. From there
// control arrives through callbacks: serve answers each scheme request and echo each script
// message. The automation callbacks hand a driver the one existing view through this shared state,
// so it has to be assigned before the loop runs.
GtkWidget* window = nullptr;
WebKitWebView* view = nullptr;

void serve(WebKitURISchemeRequest* request, gpointer) {
    // The encoded-path flag keeps percent escapes, so "/a%20b" reaches serve_origin_path as
    // "/a%20b".
    GUri* uri = g_uri_parse(webkit_uri_scheme_request_get_uri(request), G_URI_FLAGS_ENCODED_PATH, nullptr);
    auto response = quillmar::context::serve_origin_path(g_uri_get_path(uri));
    g_uri_unref(uri);
    auto* body = new std::string(std::move(response.value().body));
    // The bytes wrap the heap string without copying it, and the free function deletes it when the
    // last reference to them goes. WebKit may still be reading after serve returns, so a local
    // string would not live long enough.
    GBytes* bytes = g_bytes_new_with_free_func(body->data(), body->size(),
                                               [](gpointer owned) { delete static_cast<std::string*>(owned); }, body);
    GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
    WebKitURISchemeResponse* reply = webkit_uri_scheme_response_new(stream, g_bytes_get_size(bytes));
    webkit_uri_scheme_response_set_content_type(reply, response.value().content_type.c_str());
    webkit_uri_scheme_request_finish_with_response(request, reply);
    // These drop only serve's own references; the request, reply and stream keep what they still
    // need.
    g_object_unref(reply);
    g_object_unref(stream);
    g_bytes_unref(bytes);
}

gboolean echo(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply, gpointer) {
    webkit_script_message_reply_return_value(reply, value);
    // TRUE tells WebKit that the message has been handled.
    return TRUE;
}

WebKitWebView* automation_view(WebKitAutomationSession*, gpointer) { return view; }

void automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer) {
    g_signal_connect(session, "create-web-view", G_CALLBACK(automation_view), nullptr);
}

} // namespace

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    const char* automation_env = std::getenv("QUILLMAR_WEBVIEW_AUTOMATION");
    // Only the exact text "true" counts; unset, "1" or "TRUE" leaves automation off.
    const bool automation = automation_env != nullptr && std::string_view(automation_env) == "true";

    WebKitWebContext* context = webkit_web_context_new();
    webkit_web_context_register_uri_scheme(context, "quillmar-app", serve, nullptr, nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    webkit_security_manager_register_uri_scheme_as_secure(security, "quillmar-app");
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, "quillmar-app");
    if (automation) {
        webkit_web_context_set_automation_allowed(context, TRUE);
        g_signal_connect(context, "automation-started", G_CALLBACK(automation_started), nullptr);
    }

    WebKitUserContentManager* content = webkit_user_content_manager_new();
    webkit_user_content_manager_register_script_message_handler_with_reply(content, "echo", nullptr);
    g_signal_connect(content, "script-message-with-reply-received::echo", G_CALLBACK(echo), nullptr);

    // These properties can be set only at construction, hence g_object_new with all of them at
    // once.
    view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager", content,
                                        "is-controlled-by-automation", automation, nullptr));
    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "Bare WebKit page");
    gtk_window_set_default_size(GTK_WINDOW(window), 1200, 820);
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    // A driver closing the view destroys the window, whose destroy signal then ends the main loop.
    if (automation) g_signal_connect_swapped(view, "close", G_CALLBACK(gtk_widget_destroy), window);
    // gtk_init has already removed the options it knows, so argv[1] is the first one left.
    if (argc > 1 && std::string_view(argv[1]) == "--trivial") {
        webkit_web_view_load_html(view, R"(<div style="height: 4px; background: #0ea5a4"></div>)", nullptr);
    } else {
        webkit_web_view_load_uri(view, "quillmar-app://localhost/");
    }
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
