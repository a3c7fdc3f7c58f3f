#include "platform/host_platform.h"

#include "platform/linux/printing/cups_printers.h"
#include "platform/linux/printing/linux_print_backend.h"
#include "platform/linux/printing/print_view/gtk_print_web_view.h"
#include "platform/linux/shell/app.h"
#include "platform/linux/updater/linux_update_platform.h"

namespace quillmar::platform {
namespace {

// The GTK print web view and the CUPS queues.
class LinuxPrintingPlatform final : public PrintingPlatform {
public:
    printing::PrintWebViewHost& web_view() override { return web_view_; }
    printing::PrinterDirectory& printers() override { return printers_; }
    std::unique_ptr<printing::PrintBackend> backend(printing::PrintView& view, printing::PrintStageLog log) override {
        return std::make_unique<cups::LinuxPrintBackend>(view, std::move(log));
    }

    print_view::GtkPrintWebView& gtk_web_view() { return web_view_; }

private:
    print_view::GtkPrintWebView web_view_;
    cups::CupsPrinterDirectory printers_;
};

// The print web view is attached before the loop runs, so before any print
// or prewarm, and detached before the application is destroyed: a task
// still running then can no longer post to it.
class LinuxDesktopApp final : public DesktopApp {
public:
    LinuxDesktopApp(std::unique_ptr<linux_shell::LinuxApp> app, std::shared_ptr<LinuxPrintingPlatform> printing)
        : app_(std::move(app)), printing_(std::move(printing)) {
        printing_->gtk_web_view().attach(*app_);
    }
    ~LinuxDesktopApp() override { printing_->gtk_web_view().detach(); }

    Result<int> run() override { return app_->run(); }

private:
    std::unique_ptr<linux_shell::LinuxApp> app_;
    std::shared_ptr<LinuxPrintingPlatform> printing_;
};

class LinuxHostPlatform final : public HostPlatform {
public:
    std::string_view framework_name() const override { return linux_shell::kFrameworkName; }

    UpdatePlatform& updates() override {
        // Update tasks may still run while the process ends.
        static LinuxUpdatePlatform updates;
        return updates;
    }

    std::shared_ptr<PrintingPlatform> printing() override { return printing_; }

    Result<std::unique_ptr<DesktopApp>> build(shell::AppBuilder builder, context::AppContext context) override {
        auto app = TRY(linux_shell::LinuxApp::build(std::move(builder), std::move(context)));
        return std::unique_ptr<DesktopApp>(std::make_unique<LinuxDesktopApp>(std::move(app), printing_));
    }

private:
    std::shared_ptr<LinuxPrintingPlatform> printing_ = std::make_shared<LinuxPrintingPlatform>();
};

} // namespace

std::unique_ptr<HostPlatform> make_host_platform() { return std::make_unique<LinuxHostPlatform>(); }

} // namespace quillmar::platform
