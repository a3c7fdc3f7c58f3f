#pragma once

#include <functional>
#include <string>

#include "common/result.h"
#include "main/dispatcher/command_call.h"

namespace quillmar::dispatch {

// Runs work off the calling thread.
class TaskSpawner {
public:
    virtual ~TaskSpawner() = default;
    virtual void spawn(std::function<void()> task) = 0;
};

// What the dispatcher needs of the printing service. Each command is called
// on the thread the call arrives on and returns at once: the spooler and the
// print run in a task of its own, which answers the reply, so a slow or hung
// spooler never holds the window.
class PrintCommands {
public:
    virtual ~PrintCommands() = default;

    // Reads its own arguments and takes the print's place in line before it
    // returns, so prints run in the order they were called.
    virtual void print_silent(CommandArgs args, ReplyHandle reply, TaskSpawner& tasks) = 0;
    // Answer with the JSON text of a PrinterList / PrinterValidation.
    virtual void list_printers(ReplyHandle reply, TaskSpawner& tasks) = 0;
    virtual void validate_printer(std::string printer_name, ReplyHandle reply, TaskSpawner& tasks) = 0;
};

} // namespace quillmar::dispatch
