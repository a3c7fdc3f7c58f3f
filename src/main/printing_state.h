#pragma once

#include <memory>

#include "platform/linux/printing/cups_printers.h"
#include "platform/linux/printing/print_view/gtk_print_web_view.h"
#include "printing/hidden_print_view.h"
#include "printing/print_service.h"
#include "shell/managed_state.h"

namespace quillmar {

// The printing service over CUPS and the hidden print web view, kept as
// managed state: the print service answers the print commands, the print
// view is what the set-up hook prewarms.
class PrintingState : public std::enable_shared_from_this<PrintingState> {
public:
    // Adds the print service and the print view to the state.
    static std::shared_ptr<PrintingState> manage(shell::ManagedState& state);

    // Once the application is built, before its loop runs.
    void attach(platform::linux_shell::LinuxApp& app) { web_view_.attach(app); }
    // Once its loop has ended, before the application is destroyed.
    void detach() { web_view_.detach(); }

    printing::HiddenPrintView& view() { return view_; }

private:
    PrintingState();

    platform::print_view::GtkPrintWebView web_view_;
    platform::cups::CupsPrinterDirectory printers_;
    printing::HiddenPrintView view_;
    std::unique_ptr<printing::PrintService> service_;
};

} // namespace quillmar
