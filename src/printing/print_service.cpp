#include "printing/print_service.h"

#include <chrono>
#include <exception>
#include <mutex>

namespace quillmar::printing {
namespace {

// The text for a print that ended in a way the print path did not report.
std::string unexpected_failure(const char* what) { return std::string("Print failed unexpectedly: ") + what; }

} // namespace

PrintService::PrintService(std::unique_ptr<PrintBackend> backend, PrinterDirectory& printers, PrintStageLog log)
    : backend_(std::move(backend)), printers_(printers), log_(std::move(log)) {}

void PrintService::print_silent(dispatch::CommandArgs args, dispatch::ReplyHandle reply) {
    auto request = read_silent_print_request(args);
    if (!request) {
        reply->reject(request.error());
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    const std::string operation_id = request.value().operationId;

    Result<PrintResult> result = make_error("");
    try {
        result = print_exclusive(std::move(request).value());
    } catch (const std::exception& error) {
        result = make_error(unexpected_failure(error.what()));
    } catch (...) {
        result = make_error(unexpected_failure("unknown error"));
    }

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
