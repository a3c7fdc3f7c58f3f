#pragma once

#include <string>

#include "shell/command_call.h"
#include "shell/task_runtime.h"

namespace quillmar::printing {

// What the dispatcher needs of the printing service. Each command is called
// on the thread the call arrives on and returns at once: the spooler and the
// print run in a task of its own, which answers the reply, so a slow or hung
// spooler never holds the window.
class PrintCommands {
public:
    virtual ~PrintCommands() = default;

    // Reads its own arguments and takes the print's place in line before it
    // returns, so prints run in the order they were called.
    virtual void print_silent(shell::CommandArgs args, shell::ReplyHandle reply, shell::TaskSpawner& tasks) = 0;
    // Answer with the JSON text of a PrinterList / PrinterValidation.
    virtual void list_printers(shell::ReplyHandle reply, shell::TaskSpawner& tasks) = 0;
    virtual void validate_printer(std::string printer_name, shell::ReplyHandle reply, shell::TaskSpawner& tasks) = 0;
};

} // namespace quillmar::printing
