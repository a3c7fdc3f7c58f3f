#pragma once

#include <memory>
#include <string_view>

#include "common/result.h"
#include "context/app_config.h"
#include "platform/updates.h"
#include "printing/print_backend.h"
#include "printing/print_pipeline.h"
#include "printing/print_stage_log.h"
#include "printing/print_web_view.h"
#include "printing/printer_inventory.h"
#include "shell/app.h"

// The operating system's side of the program behind one factory. The build
// links exactly one implementation, chosen by the target system; nothing
// above this header names a platform's own types.
namespace quillmar::platform {

// What the printing service needs of the system: the hidden print web view,
// the printer queues and the spooler.
class PrintingPlatform {
public:
    virtual ~PrintingPlatform() = default;

    virtual printing::PrintWebViewHost& web_view() = 0;
    virtual printing::PrinterDirectory& printers() = 0;
    // Prints through the web-view stages of view and this system's spooler.
    virtual std::unique_ptr<printing::PrintBackend> backend(printing::PrintView& view, printing::PrintStageLog log) = 0;
};

// The built application, ready for its event loop.
class DesktopApp {
public:
    virtual ~DesktopApp() = default;
    // Runs the event loop to its end; returns the process's exit code, or why
    // the start failed (the main window's page never drew).
    virtual Result<int> run() = 0;
};

class HostPlatform {
public:
    virtual ~HostPlatform() = default;

    // Names our web-shell layer in its own messages.
    virtual std::string_view framework_name() const = 0;
    virtual UpdatePlatform& updates() = 0;
    // Shared with the printing service, which may outlive the application.
    virtual std::shared_ptr<PrintingPlatform> printing() = 0;
    // Opens the display and creates the configured windows. The print web
    // view belongs to the application from here until it is destroyed.
    virtual Result<std::unique_ptr<DesktopApp>> build(shell::AppBuilder builder, context::AppContext context) = 0;
};

// One per run of the program.
std::unique_ptr<HostPlatform> make_host_platform();

} // namespace quillmar::platform
