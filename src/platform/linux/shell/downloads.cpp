/*
 * Saves downloads begun by the page of a known window, and keeps a navigation from turning into a
 * file. A context-wide signal brings in new downloads; one without a labelled window or a page
 * address is cancelled, the others get a heap-allocated Download that their later signal handlers
 * share. WebKit first asks for a destination, a fresh temporary file in the download folder, then
 * reports the end, when the file is moved to its final name. The window hears the outcome through
 * the done hook.
 */
#include "platform/linux/shell/downloads.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "common/result.h"
#include "context/page_navigation.h"
#include "platform/folders.h"
#include "platform/os_error.h"
#include "shell/download_names.h"

namespace quillmar::platform::linux_shell {
namespace {
namespace fs = std::filesystem;

// The XDG download folder, else Downloads in the home folder; made when missing.
Result<fs::path> download_folder() {
    // GLib gives null when no download folder is configured, and a relative path is passed over
    // too; with the home folder /home/u the result is then /home/u/Downloads.
    const char* xdg = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
    fs::path folder;
    if (xdg != nullptr && xdg[0] == '/') {
        folder = xdg;
    } else if (auto home = home_dir()) {
        folder = *home / "Downloads";
    } else {
        return make_error("The download folder is unknown.");
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return make_error("Create the download folder: " + os_error_text(error));
    return folder;
}

class LinuxDownloadFolder final : public shell::DownloadFolder {
public:
    explicit LinuxDownloadFolder(fs::path folder) : folder_(std::move(folder)) {}

    // A taken name is returned as a value, not an error, so the caller can tell it from a real
    // failure such as a missing permission.
    Result<Move> move_to(const std::string& temporary, const std::string& name) override {
        const std::string target = (folder_ / name).string();
        if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return Move::moved;
        if (errno == EEXIST) return Move::name_taken;
        // EINVAL is how the kernel says that the file system lacks the flag, so only that goes on
        // to the fallback; other errors are final.
        if (errno != EINVAL) return make_error(last_os_error_text());
        // A file system without no-replace renames: a hard link fails on a taken name too.
        if (link(temporary.c_str(), target.c_str()) != 0) {
            if (errno == EEXIST) return Move::name_taken;
            return make_error(last_os_error_text());
        }
        // Both names now point to the same file, so dropping the temporary one completes the move
        // without copying data.
        unlink(temporary.c_str());
        return Move::moved;
    }

private:
    fs::path folder_;
};

// One download from its start to its end.
struct Download {
    const DownloadHooks* hooks;
    std::string label;
    std::string suggested;
    fs::path folder;
    std::string temporary;
    bool failed = false;

    void report(const nlohmann::json& payload) const { hooks->done(label, payload); }
    // The flag must be set before the download is cancelled: cancelling makes WebKit emit failed
    // and then finished, and both handlers look at the flag so that the window gets one report.
    // temporary stays empty until a file was made, so an early failure deletes nothing.
    void fail() {
        failed = true;
        if (!temporary.empty()) unlink(temporary.c_str());
        report({{"fileName", shell::download_file_name(suggested)}, {"error", shell::download_failed_text(suggested)}});
    }
};

gboolean on_decide_destination(WebKitDownload* download, gchar* suggested_filename, gpointer data) {
    auto& state = *static_cast<Download*>(data);
    state.suggested = suggested_filename != nullptr ? suggested_filename : "";
    auto folder = download_folder();
    if (!folder) {
        state.fail();
        webkit_download_cancel(download);
        return TRUE;
    }
    state.folder = folder.value();
    // A hidden name of its own in the same folder, so the last step is a rename.
    std::string pattern = (state.folder / ".quillmar-download-XXXXXX").string();
    // g_mkstemp writes the chosen letters into pattern itself and creates the file at once, so the
    // name is taken from then on.
    const int fd = g_mkstemp(pattern.data());
    if (fd < 0) {
        state.fail();
        webkit_download_cancel(download);
        return TRUE;
    }
    close(fd);
    state.temporary = pattern;
    gchar* uri = g_filename_to_uri(state.temporary.c_str(), nullptr, nullptr);
    // The destination already exists as the empty file made above, and WebKit refuses an existing
    // file unless overwriting is allowed.
    webkit_download_set_allow_overwrite(download, TRUE);
    webkit_download_set_destination(download, uri);
    g_free(uri);
    return TRUE;
}

void on_failed(WebKitDownload*, GError*, gpointer data) {
    auto& state = *static_cast<Download*>(data);
    if (!state.failed) state.fail();
}

// Also after a failure, which WebKit reports first.
void on_finished(WebKitDownload*, gpointer data) {
    auto& state = *static_cast<Download*>(data);
    if (state.failed) return;
    LinuxDownloadFolder folder(state.folder);
    auto placed = shell::place_download(folder, state.temporary, state.suggested);
    if (!placed) {
        unlink(state.temporary.c_str());
        state.report({{"fileName", shell::download_file_name(state.suggested)}, {"error", placed.error()}});
        return;
    }
    state.report({{"fileName", placed.value()}, {"folder", state.folder.string()}});
}

// WebKitGTK does not tell which frame started a download, but its address
// names the origin of the document that made it: a blob or a file of the
// page's own, never one of a frame from elsewhere or a sandboxed frame (whose
// origin is opaque).
bool started_by_the_page(WebKitDownload* download) {
    const char* uri = webkit_uri_request_get_uri(webkit_download_get_request(download));
    return uri != nullptr && context::is_page_address(uri);
}

void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer data) {
    const auto* hooks = static_cast<const DownloadHooks*>(data);
    WebKitWebView* view = webkit_download_get_web_view(download);
    std::optional<std::string> label = view != nullptr ? hooks->window_of(view) : std::nullopt;
    if (!label || !started_by_the_page(download)) {
        webkit_download_cancel(download);
        return;
    }
    auto* state = new Download{hooks, *label, "", {}, {}};
    g_signal_connect(download, "decide-destination", G_CALLBACK(on_decide_destination), state);
    g_signal_connect(download, "failed", G_CALLBACK(on_failed), state);
    g_signal_connect(download, "finished", G_CALLBACK(on_finished), state);
    // The download owns the state and deletes it when it goes itself, so the pointer given to the
    // three handlers stays valid while signals can come.
    g_object_set_data_full(G_OBJECT(download), "quillmar-download", state,
                           [](gpointer data) { delete static_cast<Download*>(data); });
}

bool is_attachment(WebKitURIResponse* response) {
    SoupMessageHeaders* headers = webkit_uri_response_get_http_headers(response);
    const char* disposition = headers != nullptr ? soup_message_headers_get_one(headers, "Content-Disposition") : nullptr;
    // Ten characters are compared without regard to case, so "Attachment; filename=a.txt" matches
    // and "inline" does not.
    return disposition != nullptr && g_ascii_strncasecmp(disposition, "attachment", 10) == 0;
}

gboolean on_decide_response(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
    if (type != WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
    auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
    // FALSE leaves the decision to other handlers and WebKit's default. A type the view could show
    // still counts as a file when the server marks it as an attachment.
    if (webkit_response_policy_decision_is_mime_type_supported(response) &&
        !is_attachment(webkit_response_policy_decision_get_response(response)))
        return FALSE;
    webkit_policy_decision_ignore(decision);
    return TRUE;
}

} // namespace

void save_page_downloads(WebKitWebContext* context, const DownloadHooks* hooks) {
    g_signal_connect(context, "download-started", G_CALLBACK(on_download_started), const_cast<DownloadHooks*>(hooks));
}

void refuse_file_navigations(WebKitWebView* view) {
    g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_response), nullptr);
}

} // namespace quillmar::platform::linux_shell
