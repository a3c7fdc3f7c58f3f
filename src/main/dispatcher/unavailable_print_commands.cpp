/*
 * Answers each printing command with the same fixed message: print_silent rejects its reply
 * directly, while the other two return the message as an error.
 */
#include "main/dispatcher/unavailable_print_commands.h"

namespace quillmar::dispatch {

void UnavailablePrintCommands::print_silent(CommandArgs, ReplyHandle reply) { reply->reject(std::string(kMessage)); }

Result<std::string> UnavailablePrintCommands::list_printers() { return make_error(std::string(kMessage)); }

Result<std::string> UnavailablePrintCommands::validate_printer(std::string_view) {
    return make_error(std::string(kMessage));
}

} // namespace quillmar::dispatch
