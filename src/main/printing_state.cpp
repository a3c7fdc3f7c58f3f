#include "main/printing_state.h"

#include "main/services/log_files.h"
#include "platform/linux/printing/linux_print_backend.h"

namespace quillmar {

PrintingState::PrintingState()
    : view_(web_view_, printers_, &logs::log_print_stage),
      service_(std::make_unique<printing::PrintService>(
          std::make_unique<platform::cups::LinuxPrintBackend>(view_, &logs::log_print_stage), printers_,
          &logs::log_print_stage)) {}

std::shared_ptr<PrintingState> PrintingState::manage(shell::ManagedState& state) {
    std::shared_ptr<PrintingState> printing(new PrintingState());
    // The print commands share the state's lifetime.
    state.manage<printing::PrintCommands>(std::shared_ptr<printing::PrintCommands>(printing, printing->service_.get()));
    state.manage(printing);
    return printing;
}

} // namespace quillmar
