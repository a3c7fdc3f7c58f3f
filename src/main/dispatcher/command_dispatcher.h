#pragma once

#include <memory>

#include "context/package_identity.h"
#include "main/dispatcher/command_call.h"
#include "main/dispatcher/print_commands.h"
#include "main/startup_authentication_state.h"

namespace quillmar::dispatch {

struct HostServices {
    // Shared: a print task keeps the printing service alive until it answers.
    std::shared_ptr<PrintCommands> print;
    TaskSpawner& tasks;
    StartupAuthenticationState& startup_authentication;
    PackageIdentity package;
};

// The program's own 14 commands. invoke answers true when it recognised the
// name (and has answered, or handed the call to a task that will); false
// leaves the call untouched for the bridge to refuse.
class CommandDispatcher {
public:
    explicit CommandDispatcher(HostServices services) : services_(services) {}

    bool invoke(CommandCall call);

private:
    HostServices services_;
};

// The bridge's text for a name nobody knows.
std::string command_not_found(std::string_view name);

} // namespace quillmar::dispatch
