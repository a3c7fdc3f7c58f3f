#pragma once

#include <string>
#include <string_view>

#include "main/dispatcher/print_commands.h"

namespace quillmar::dispatch {

// Stands in for the printing service in a build that has none, so the page
// gets a clear answer instead of a command it cannot find.
class UnavailablePrintCommands final : public PrintCommands {
public:
    static constexpr std::string_view kMessage = "Printing is not available in this build";

    void print_silent(CommandArgs args, ReplyHandle reply) override;
    Result<std::string> list_printers() override;
    Result<std::string> validate_printer(std::string_view printer_name) override;
};

} // namespace quillmar::dispatch
