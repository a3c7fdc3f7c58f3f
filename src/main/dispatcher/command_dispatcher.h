#pragma once

#include <memory>

#include "context/package_identity.h"
#include "main/startup_authentication_state.h"
#include "printing/print_commands.h"
#include "shell/command_call.h"
#include "shell/task_runtime.h"

namespace quillmar::dispatch {

struct HostServices {
    // Shared: a print task keeps the printing service alive until it answers.
    std::shared_ptr<printing::PrintCommands> print;
    shell::TaskSpawner& tasks;
    StartupAuthenticationState& startup_authentication;
    PackageIdentity package;
};

// The program's own 14 commands. invoke answers true when it recognised the
// name (and has answered, or handed the call to a task that will); false
// leaves the call untouched for the bridge to refuse.
class CommandDispatcher {
public:
    explicit CommandDispatcher(HostServices services) : services_(services) {}

    bool invoke(shell::CommandCall call);

private:
    HostServices services_;
};

} // namespace quillmar::dispatch
