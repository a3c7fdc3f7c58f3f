/*
 * Starts the program and turns the way it ends into an exit code: the event loop's own result, 1
 * when the framework fails to start or run, 101 after a panic. run_program_with_bridge_key sets
 * file privacy and the panic hook, then run fills the app builder and hands it to the host with
 * the application context. Once the app is up, commands come in through invoke_handler, which
 * reaches the services that run placed in the managed state.
 */
#include "main/entry.h"

#include <cstdio>
#include <memory>

#include "common/panic.h"
#include "main/dispatcher/command_dispatcher.h"
#include "main/panic_hook.h"
#include "main/printing_state.h"
#include "main/services/log_files.h"
#include "main/setup.h"
#include "main/startup_authentication_state.h"
#include "platform/files.h"
#include "platform/host_platform.h"
#include "platform/thread.h"
#include "shell/bridge_protocol.h"
#include "shell/plugins/program_plugins.h"

namespace quillmar {
namespace {

// 8,388,608 bytes. The panic text in make_app_context spells this size out, so the two change
// together.
constexpr std::size_t kContextStackBytes = 8 * 1024 * 1024;
constexpr int kPanicExitCode = 101;
constexpr int kStartFailedExitCode = 1;

// The dispatcher lives for one call; what must last between calls sits in the managed state, so
// run stores the print commands and StartupAuthenticationState before the app is built.
bool invoke_handler(shell::CommandCall call, shell::AppHandle& app) {
    dispatch::CommandDispatcher dispatcher(dispatch::HostServices{
        app.state().share<printing::PrintCommands>(), app.tasks(), app.state().get<StartupAuthenticationState>(),
        app.context().package});
    return dispatcher.invoke(std::move(call));
}

context::AppContext make_app_context(context::AppContext (*build_context)()) {
    std::optional<context::AppContext> built;
    // The lambda can write to a local by reference because the thread is joined before built is
    // read.
    auto end = platform::run_on_joined_thread("app-context", kContextStackBytes,
                                              [&] { built = build_context(); });
    if (!end) panic("unable to create thread with 8MiB stack: " + end.error());
    // A panic on that thread leaves no context to go on with, so built is read only past this
    // check.
    if (end.value() == platform::ThreadEnd::panicked) {
        std::fputs("The generated application context panicked during creation\n", stderr);
        std::exit(kPanicExitCode);
    }
    return std::move(*built);
}

// The log may be out of reach (no log folder, or one a caller removes):
// whoever started the program still reads why it ended. A program that could
// not start has failed.
int start_failed(std::string_view framework, const std::string& why) {
    const std::string reason = std::string(framework) + " runtime failed: " + why;
    logs::write_startup_log(reason);
    std::fprintf(stderr, "%s\n", reason.c_str());
    return kStartFailedExitCode;
}

int run(context::AppContext (*build_context)(), std::string (*bridge_key)()) {
    logs::write_startup_log("Quillmar startup initiated.");

    auto host = platform::make_host_platform();
    shell::AppBuilder builder;
    builder.bridge_key = bridge_key();
    PrintingState::manage(builder.state, host->printing());
    builder.state.manage(std::make_shared<StartupAuthenticationState>());
    builder.plugins = shell::program_plugins(host->updates());
    builder.invoke_handler = invoke_handler;
    builder.setup = setup_main_window;
    builder.log_startup = logs::write_startup_log;

    auto app = host->build(std::move(builder), make_app_context(build_context));
    if (!app) return start_failed(host->framework_name(), app.error());
    auto ended = app.value()->run();
    if (!ended) return start_failed(host->framework_name(), ended.error());
    return ended.value();
}

} // namespace

int run_program_with_bridge_key(context::AppContext (*build_context)(), std::string (*bridge_key)()) {
    // Before the first file: the logs, the storage and the web engine's
    // website data hold the user's data and token.
    platform::keep_new_files_private();
    set_thread_name_source(platform::current_thread_name);
    // take_panic_hook runs first, as an argument, so the new hook wraps the one it replaces. Being
    // set before run, it also covers panics during start-up.
    set_panic_hook(make_panic_hook(logs::write_startup_log, take_panic_hook()));
    try {
        return run(build_context, bridge_key);
    } catch (const PanicUnwind&) {
        return kPanicExitCode;
    }
}

int run_program(context::AppContext (*build_context)()) {
    return run_program_with_bridge_key(build_context, shell::draw_bridge_key);
}

} // namespace quillmar
