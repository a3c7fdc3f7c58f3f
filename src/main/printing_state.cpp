/*
 * Builds the print view and print service over one platform object and puts both into the managed
 * state.
 */
#include "main/printing_state.h"

#include "main/services/log_files.h"

namespace quillmar {

// Members are built in declaration order, which this relies on: platform_ feeds view_, and the
// service's backend takes view_.
PrintingState::PrintingState(std::shared_ptr<platform::PrintingPlatform> platform)
    : platform_(std::move(platform)),
      view_(platform_->web_view(), platform_->printers(), &logs::log_print_stage),
      service_(std::make_unique<printing::PrintService>(platform_->backend(view_, &logs::log_print_stage),
                                                        platform_->printers(), &logs::log_print_stage)) {}

void PrintingState::manage(shell::ManagedState& state, std::shared_ptr<platform::PrintingPlatform> platform) {
    std::shared_ptr<PrintingState> printing(new PrintingState(std::move(platform)));
    // The print commands share the state's lifetime.
    state.manage<printing::PrintCommands>(
        std::shared_ptr<printing::PrintCommands>(printing, printing->service_.get()));
    state.manage(printing);
}

} // namespace quillmar
