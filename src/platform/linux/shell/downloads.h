#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>
#include <webkit2/webkit2.h>

namespace quillmar::platform::linux_shell {

// Who hears about the downloads of the context's web views.
struct DownloadHooks {
    // The label of the application window showing view, nullopt for a view
    // that is not one of them.
    std::function<std::optional<std::string>(WebKitWebView* view)> window_of;
    // A download of that window ended: the payload of the download event.
    std::function<void(const std::string& label, const nlohmann::json& payload)> done;
};

// Saves every download a document of the application starts (a link with
// `download`) in the user's download folder under the name it gave, through
// a temporary file renamed when complete. The hooks must outlive the context.
void save_page_downloads(WebKitWebContext* context, const DownloadHooks* hooks);

// A navigation whose answer the view cannot show (a file) is not turned
// into a download: the document stays and nothing is saved.
void refuse_file_navigations(WebKitWebView* view);

} // namespace quillmar::platform::linux_shell
