#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "printing/print_commands.h"
#include "printing/print_backend.h"
#include "printing/print_stage_log.h"
#include "printing/printer_inventory.h"
#include "shell/task_runtime.h"

namespace quillmar::printing {

// The printing service behind the three print commands. One print runs at a
// time, in the order the prints were called; the printer commands do not
// wait for it. Every spooler call runs in a task, never on the caller's
// thread.
class PrintService final : public PrintCommands {
public:
    PrintService(std::unique_ptr<PrintBackend> backend, PrinterDirectory& printers, PrintStageLog log);

    void print_silent(shell::CommandArgs args, shell::ReplyHandle reply, shell::TaskSpawner& tasks) override;
    void list_printers(shell::ReplyHandle reply, shell::TaskSpawner& tasks) override;
    void validate_printer(std::string printer_name, shell::ReplyHandle reply,
                          shell::TaskSpawner& tasks) override;

    // Runs the back end's print once the place's turn has come, holding the
    // print lock.
    Result<PrintResult> print_exclusive(shell::FairMutex::Place place, SilentPrintRequest request);

private:
    std::unique_ptr<PrintBackend> backend_;
    PrinterDirectory& printers_;
    PrintStageLog log_;
    shell::FairMutex print_lock_;
};

} // namespace quillmar::printing
