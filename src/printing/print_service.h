#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "printing/print_backend.h"
#include "printing/print_commands.h"
#include "printing/print_stage_log.h"
#include "printing/printer_inventory.h"
#include "shell/task_runtime.h"

namespace quillmar::printing {

// The printing service behind the three print commands. One print runs at a
// time; the printer commands do not wait for it.
class PrintService final : public PrintCommands {
public:
    PrintService(std::unique_ptr<PrintBackend> backend, PrinterDirectory& printers, PrintStageLog log);

    void print_silent(shell::CommandArgs args, shell::ReplyHandle reply) override;
    Result<std::string> list_printers() override;
    Result<std::string> validate_printer(std::string_view printer_name) override;

    // Runs the back end's print while holding the print lock.
    Result<PrintResult> print_exclusive(SilentPrintRequest request);

private:
    std::unique_ptr<PrintBackend> backend_;
    PrinterDirectory& printers_;
    PrintStageLog log_;
    shell::FairMutex print_lock_;
};

} // namespace quillmar::printing
