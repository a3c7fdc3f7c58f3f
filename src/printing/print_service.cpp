#include "printing/print_service.h"

#include <chrono>
#include <exception>
#include <mutex>

namespace quillmar::printing {
namespace {

// A print that ends in a way the print path did not report still fails
// with a text, so the page is answered and the lock is free again.
Result<PrintResult> print_reporting_surprises(PrintService& service, SilentPrintRequest request) {
    const std::string prefix = "Print failed unexpectedly: ";
    try {
        return service.print_exclusive(std::move(request));
    } catch (const std::exception& error) {
        return make_error(prefix + error.what());
    } catch (...) {
        return make_error(prefix + "unknown error");
    }
}

} // namespace

PrintService::PrintService(std::unique_ptr<PrintBackend> backend, PrinterDirectory& printers, PrintStageLog log)
    : backend_(std::move(backend)), printers_(printers), log_(std::move(log)) {}

void PrintService::print_silent(shell::CommandArgs args, shell::ReplyHandle reply) {
    auto request = read_silent_print_request(args);
    if (!request) {
        reply->reject(request.error());
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    const std::string operation_id = request.value().operationId;

    auto result = print_reporting_surprises(*this, std::move(request).value());
    if (!result) {
        log_(operation_id, "failed", result.error(), start);
        reply->reject(result.error());
        return;
    }
    reply->resolve(print_result_json(result.value()));
}

Result<PrintResult> PrintService::print_exclusive(SilentPrintRequest request) {
    std::lock_guard hold(print_lock_);
    return backend_->print(std::move(request));
}

Result<std::string> PrintService::list_printers() {
    auto list = printing::list_printers(printers_);
    if (!list) return std::move(list).take_error();
    return printer_list_json(list.value());
}

Result<std::string> PrintService::validate_printer(std::string_view printer_name) {
    auto validation = check_printer(printers_, printer_name);
    if (!validation) return std::move(validation).take_error();
    return printer_validation_json(validation.value());
}

} // namespace quillmar::printing
