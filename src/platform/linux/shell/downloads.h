#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>
#include <webkit2/webkit2.h>

namespace quillmar::platform::linux_shell {

// Who hears about the downloads of the context's web views.
struct DownloadHooks {
    // The label of the window whose page may save files from view, nullopt
    // for any other view.
    std::function<std::optional<std::string>(WebKitWebView* view)> window_of;
    // A download of that window ended: the payload of the download event.
    std::function<void(const std::string& label, const nlohmann::json& payload)> done;
};

// Saves every download the page's own documents start (a link with
// `download`) in the user's download folder under the name it gave, through
// a temporary file renamed when complete; a frame of another origin or a
// sandboxed one saves nothing. The hooks must outlive the context.
void save_page_downloads(WebKitWebContext* context, const DownloadHooks* hooks);

// A navigation whose answer the view cannot show (a file) is not turned
// into a download: the document stays and nothing is saved.
void refuse_file_navigations(WebKitWebView* view);

} // namespace quillmar::platform::linux_shell
