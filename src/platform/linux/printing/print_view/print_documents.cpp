#include "platform/linux/printing/print_view/print_documents.h"

#include <utility>

namespace quillmar::platform::print_view {
namespace {

constexpr const char* kStateKey = "quillmar-print-documents";

struct PrintDocuments {
    // The one address the next navigation may go to; empty: none.
    std::string admitted;
    // The address of the document loading now, its script and its callback.
    std::string loading;
    std::string script;
    std::function<void()> committed;
};

PrintDocuments* documents_of(WebKitWebView* view) {
    return static_cast<PrintDocuments*>(g_object_get_data(G_OBJECT(view), kStateKey));
}

// Answers reach this only for a navigation admitted here, which is a
// document the view may show.
gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                          gpointer data) {
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
    auto& documents = *static_cast<PrintDocuments*>(data);
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
        WebKitURIRequest* request = webkit_navigation_action_get_request(
            webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision)));
        const char* uri = webkit_uri_request_get_uri(request);
        if (!documents.admitted.empty() && uri != nullptr && documents.admitted == uri) {
            documents.admitted.clear();
            return FALSE;
        }
    }
    webkit_policy_decision_ignore(decision);
    return TRUE;
}

void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
    auto& documents = *static_cast<PrintDocuments*>(data);
    if (event != WEBKIT_LOAD_COMMITTED || documents.loading.empty()) return;
    // The load the view was built with may commit after a print has begun.
    const char* uri = webkit_web_view_get_uri(view);
    if (uri == nullptr || documents.loading != uri) return;
    documents.loading.clear();
    const std::string script = std::exchange(documents.script, {});
    auto committed = std::exchange(documents.committed, nullptr);
    webkit_web_view_evaluate_javascript(view, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr,
                                        nullptr, nullptr, nullptr);
    committed();
}

} // namespace

void admit_only_print_documents(WebKitWebView* view, const std::string& first_address) {
    auto* documents = new PrintDocuments{first_address, {}, {}, {}};
    g_object_set_data_full(G_OBJECT(view), kStateKey, documents,
                           [](gpointer data) { delete static_cast<PrintDocuments*>(data); });
    // A document kept for going back would live on beside the next print.
    webkit_settings_set_enable_page_cache(webkit_web_view_get_settings(view), FALSE);
    g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), documents);
    g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), documents);
}

void load_print_document(WebKitWebView* view, const std::string& html, const std::string& script,
                         std::function<void()> committed) {
    PrintDocuments* documents = documents_of(view);
    if (documents == nullptr) return;
    gchar* token = g_uuid_string_random();
    documents->admitted = std::string("about:blank?print=") + token;
    g_free(token);
    documents->loading = documents->admitted;
    documents->script = script;
    documents->committed = std::move(committed);
    webkit_web_view_load_html(view, html.c_str(), documents->admitted.c_str());
}

} // namespace quillmar::platform::print_view
