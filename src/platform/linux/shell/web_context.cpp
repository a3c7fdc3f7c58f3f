/*
 * Builds the WebKit context that web views share, with its website data under one profile folder
 * and the page's scheme registered on it. When the environment asks for automation, the context
 * also accepts WebDriver sessions: a session that starts is given the application's name and
 * version, and its request for a view is answered with whatever the target returns.
 */
#include "platform/linux/shell/web_context.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/files.h"

namespace quillmar::platform::linux_shell {
namespace {

WebKitWebView* on_create_web_view(WebKitAutomationSession*, gpointer user_data) {
    return (*static_cast<const AutomationTarget*>(user_data))();
}

// User data of the automation-started handler. The target is borrowed, while info is a reference
// that the record owns until the signal connection goes away.
struct Automation {
    const AutomationTarget* target;
    WebKitApplicationInfo* info;
};

// The driver asks for a browsing context: it is the main window's view.
void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer user_data) {
    const auto& automation = *static_cast<const Automation*>(user_data);
    webkit_automation_session_set_application_info(session, automation.info);
    g_signal_connect(session, "create-web-view", G_CALLBACK(on_create_web_view),
                     const_cast<AutomationTarget*>(automation.target));
}

WebKitApplicationInfo* application_info(const PackageIdentity& package) {
    WebKitApplicationInfo* info = webkit_application_info_new();
    webkit_application_info_set_name(info, package.name.c_str());
    // sscanf stops at the first part that does not match and the rest stay zero: "2.5" gives 2, 5,
    // 0, and "1.4.2-beta" gives 1, 4, 2.
    unsigned major = 0, minor = 0, micro = 0;
    std::sscanf(package.version.c_str(), "%u.%u.%u", &major, &minor, &micro);
    webkit_application_info_set_version(info, major, minor, micro);
    return info;
}

} // namespace

bool automation_requested() {
    const char* value = std::getenv("QUILLMAR_WEBVIEW_AUTOMATION");
    return value != nullptr && std::string_view(value) == "true";
}

Result<WebKitWebContext*> create_web_context(const std::filesystem::path& profile_dir, const PageSource& source,
                                             const PackageIdentity& package, const AutomationTarget* target) {
    // The profile holds the page's storage and with it the access token.
    if (auto created = create_private_folders(profile_dir); !created) {
        return make_error("Create the browser profile folder: " + created.error());
    }

    const std::string dir = profile_dir.string();
    WebKitWebsiteDataManager* data = webkit_website_data_manager_new("base-data-directory", dir.c_str(),
                                                                     "base-cache-directory", dir.c_str(), nullptr);
    // WebKit keeps cookies in memory only unless a storage file is set, so without this a sign-in
    // held in a cookie would end with the process.
    const std::string cookies = (profile_dir / "cookies.sqlite").string();
    webkit_cookie_manager_set_persistent_storage(webkit_website_data_manager_get_cookie_manager(data),
                                                 cookies.c_str(), WEBKIT_COOKIE_PERSISTENT_STORAGE_SQLITE);
    WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(data);
    // The context holds its own reference to the data manager, so the local one is dropped here.
    g_object_unref(data);

    register_origin_scheme(context, source);

    if (automation_requested()) {
        webkit_web_context_set_automation_allowed(context, TRUE);
        // The record must live for as long as a session can start, so the connection owns it: the
        // destroy notify below frees it when the handler is disconnected or the context is
        // finalized.
        g_signal_connect_data(context, "automation-started", G_CALLBACK(on_automation_started),
                              new Automation{target, application_info(package)},
                              [](gpointer data, GClosure*) {
                                  auto* automation = static_cast<Automation*>(data);
                                  webkit_application_info_unref(automation->info);
                                  delete automation;
                              },
                              GConnectFlags(0));
    }
    return context;
}

} // namespace quillmar::platform::linux_shell
