/*
 * Ties the given view to the CUPS printer lookup and spoolers, which share the same options, and
 * hands each request to the common print pipeline.
 */
#include "platform/linux/printing/linux_print_backend.h"

namespace quillmar::platform::cups {

LinuxPrintBackend::LinuxPrintBackend(printing::PrintView& view, printing::PrintStageLog log, CupsOptions options)
    : view_(view), log_(std::move(log)), printers_(options), raw_spooler_(options), page_spooler_(options) {}

Result<printing::PrintResult> LinuxPrintBackend::print(printing::SilentPrintRequest request) {
    printing::PrintPlatform platform{view_, printers_, raw_spooler_, page_spooler_};
    return printing::run_print_pipeline(request, platform, log_);
}

} // namespace quillmar::platform::cups
