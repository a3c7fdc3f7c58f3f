#pragma once

#include <string>
#include <string_view>

#include "common/result.h"
#include "main/dispatcher/command_call.h"

namespace quillmar::dispatch {

// What the dispatcher needs of the printing service.
class PrintCommands {
public:
    virtual ~PrintCommands() = default;

    // Runs inside a runtime task; reads its own arguments and answers the
    // reply itself when the print ends.
    virtual void print_silent(CommandArgs args, ReplyHandle reply) = 0;
    // JSON text of a PrinterList / PrinterValidation.
    virtual Result<std::string> list_printers() = 0;
    virtual Result<std::string> validate_printer(std::string_view printer_name) = 0;
};

// Runs work off the calling thread.
class TaskSpawner {
public:
    virtual ~TaskSpawner() = default;
    virtual void spawn(std::function<void()> task) = 0;
};

} // namespace quillmar::dispatch
