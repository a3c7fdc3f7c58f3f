#pragma once

#include <memory>

#include "platform/host_platform.h"
#include "printing/hidden_print_view.h"
#include "printing/print_service.h"
#include "shell/managed_state.h"

namespace quillmar {

// The printing service over the platform's printers and hidden print web
// view, kept as managed state: the print service answers the print
// commands, the print view is what the set-up hook prewarms.
class PrintingState : public std::enable_shared_from_this<PrintingState> {
public:
    // Adds the print service and the print view to the state.
    static void manage(shell::ManagedState& state, std::shared_ptr<platform::PrintingPlatform> platform);

    printing::HiddenPrintView& view() { return view_; }

private:
    explicit PrintingState(std::shared_ptr<platform::PrintingPlatform> platform);

    std::shared_ptr<platform::PrintingPlatform> platform_;
    printing::HiddenPrintView view_;
    std::unique_ptr<printing::PrintService> service_;
};

} // namespace quillmar
