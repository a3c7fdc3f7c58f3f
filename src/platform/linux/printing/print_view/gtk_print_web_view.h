#pragma once

#include <shared_mutex>

#include "platform/linux/shell/app.h"
#include "printing/print_web_view.h"

namespace quillmar::platform::print_view {

// The hidden print web view as a GtkOffscreenWindow of the application:
// drawn and animated although never shown, printed through WebKit's print
// operation on the GTK print backends, its canvas read from a snapshot.
class GtkPrintWebView final : public printing::PrintWebViewHost {
public:
    // The application exists only once it is built; it is attached before
    // its event loop runs, so before any print or prewarm, and detached
    // before it is destroyed: a task still running then can no longer post.
    void attach(linux_shell::LinuxApp& app);
    void detach();

    Result<void> post(std::function<void()> work) override;
    bool exists() override;
    Result<void> build(double width, double height) override;
    void resize(double width, double height) override;
    void set_title(const std::string& title) override;
    void close() override;
    void load_document(const std::string& html, const std::string& script, std::function<void()> committed) override;
    void run_script(const std::string& script, std::function<void(Result<std::string>)> done) override;
    void print(const printing::DirectPrintSettings& settings, std::function<void(Result<void>)> done) override;
    void capture_canvas(std::function<void(Result<printing::PrintRaster>)> done) override;

private:
    linux_shell::WebViewWindow* window();

    std::shared_mutex attached_;
    linux_shell::LinuxApp* app_ = nullptr;
};

} // namespace quillmar::platform::print_view
