#include "platform/linux/shell/page_window.h"

#include "context/page_navigation.h"

namespace quillmar::platform::linux_shell {
namespace {

const char* uri_or_empty(const char* uri) { return uri != nullptr ? uri : ""; }

// A navigation is the only point at which WebKitGTK names every address,
// and the answer the first at which it tells the main frame from a frame
// inside; a frame inside may show any address. Blob addresses the page
// itself made are its own.
gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
        auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
        WebKitURIRequest* request =
            webkit_navigation_action_get_request(webkit_navigation_policy_decision_get_navigation_action(navigation));
        if (context::page_frame_may_navigate(uri_or_empty(webkit_uri_request_get_uri(request)))) return FALSE;
    } else if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
        auto* answer = WEBKIT_RESPONSE_POLICY_DECISION(decision);
        // A response the view would not show leaves the document where it is.
        if (!webkit_response_policy_decision_is_main_frame_main_resource(answer) ||
            !webkit_response_policy_decision_is_mime_type_supported(answer)) {
            return FALSE;
        }
        WebKitURIResponse* response = webkit_response_policy_decision_get_response(answer);
        if (context::is_page_address(uri_or_empty(webkit_uri_response_get_uri(response)))) return FALSE;
    } else {
        return FALSE;
    }
    webkit_policy_decision_ignore(decision);
    return TRUE;
}

// Without this the engine replaces the page with its error page.
gboolean on_load_failed(WebKitWebView*, WebKitLoadEvent, gchar* failing_uri, GError*, gpointer) {
    return context::is_page_address(uri_or_empty(failing_uri)) ? FALSE : TRUE;
}

// A frame's inline document cannot be told from the top frame's before it
// commits.
void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
    if (event != WEBKIT_LOAD_COMMITTED || context::is_page_address(uri_or_empty(webkit_web_view_get_uri(view)))) {
        return;
    }
    webkit_web_view_load_uri(view, static_cast<const std::string*>(data)->c_str());
}

} // namespace

void keep_page_on_origin(WebKitWebView* view, std::string start_url) {
    auto* start = new std::string(std::move(start_url));
    g_object_set_data_full(G_OBJECT(view), "quillmar-start-url", start,
                           [](gpointer data) { delete static_cast<std::string*>(data); });
    g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), nullptr);
    g_signal_connect(view, "load-failed", G_CALLBACK(on_load_failed), nullptr);
    g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), start);
}

} // namespace quillmar::platform::linux_shell
