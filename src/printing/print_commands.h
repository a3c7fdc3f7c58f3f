#pragma once

#include <string>
#include <string_view>

#include "common/result.h"
#include "shell/command_call.h"

namespace quillmar::printing {

// What the dispatcher needs of the printing service.
class PrintCommands {
public:
    virtual ~PrintCommands() = default;

    // Runs inside a runtime task; reads its own arguments and answers the
    // reply itself when the print ends.
    virtual void print_silent(shell::CommandArgs args, shell::ReplyHandle reply) = 0;
    // JSON text of a PrinterList / PrinterValidation.
    virtual Result<std::string> list_printers() = 0;
    virtual Result<std::string> validate_printer(std::string_view printer_name) = 0;
};

} // namespace quillmar::printing
