/*
 * Moves the print and printer commands into tasks and answers each reply from there. A print reads
 * its arguments and joins the lock's line on the caller's thread; its task then waits for its
 * turn, runs the back end under the lock and resolves or rejects. The printer commands only query
 * the directory and leave the lock alone. The tasks capture this, so the service has to outlive
 * them.
 */
#include "printing/print_service.h"

#include <chrono>
#include <exception>
#include <mutex>

namespace quillmar::printing {
namespace {

// A print that ends in a way the print path did not report still fails
// with a text, so the page is answered and the lock is free again.
Result<PrintResult> print_reporting_surprises(PrintService& service, shell::FairMutex::Place place,
                                              SilentPrintRequest request) {
    const std::string prefix = "Print failed unexpectedly: ";
    try {
        // An exception unwinds print_exclusive first, so its guard has released the lock before
        // the error text is made.
        return service.print_exclusive(std::move(place), std::move(request));
    } catch (const std::exception& error) {
        return make_error(prefix + error.what());
    } catch (...) {
        return make_error(prefix + "unknown error");
    }
}

void answer(const shell::ReplyHandle& reply, Result<std::string> json_text) {
    if (json_text) return reply->resolve(std::move(json_text).value());
    reply->reject(std::move(json_text).take_error().message);
}

} // namespace

PrintService::PrintService(std::unique_ptr<PrintBackend> backend, PrinterDirectory& printers, PrintStageLog log)
    : backend_(std::move(backend)), printers_(printers), log_(std::move(log)) {}

void PrintService::print_silent(shell::CommandArgs args, shell::ReplyHandle reply,
                                shell::TaskSpawner& tasks) {
    // A request that cannot be read is rejected here, before it takes a place in line.
    auto request = read_silent_print_request(args);
    if (!request) {
        reply->reject(request.error());
        return;
    }
    // Taken before the wait for the lock, so the time in a "failed" line includes the time spent
    // in line.
    const auto start = std::chrono::steady_clock::now();
    // The place is taken now: tasks reach the lock in no particular order.
    tasks.spawn([this, start, place = std::make_shared<shell::FairMutex::Place>(print_lock_.join_line()),
                 request = std::make_shared<SilentPrintRequest>(std::move(request).value()), reply] {
        // Copied first, as the next line moves the request away and a failure still has to be
        // logged under its id. The shared pointers let a lambda that is not mutable move from the
        // place and the request.
        const std::string operation_id = request->operationId;
        auto result = print_reporting_surprises(*this, std::move(*place), std::move(*request));
        if (!result) {
            log_(operation_id, "failed", result.error(), start);
            reply->reject(result.error());
            return;
        }
        reply->resolve(print_result_json(result.value()));
    });
}

Result<PrintResult> PrintService::print_exclusive(shell::FairMutex::Place place, SilentPrintRequest request) {
    place.lock();
    // place.lock() has already taken the lock; the guard adopts it and only sees to its release,
    // also when the back end throws.
    std::lock_guard hold(print_lock_, std::adopt_lock);
    return backend_->print(std::move(request));
}

void PrintService::list_printers(shell::ReplyHandle reply, shell::TaskSpawner& tasks) {
    tasks.spawn([this, reply] {
        // The namespace is needed: the bare name would find the member function of the same name.
        auto list = printing::list_printers(printers_);
        answer(reply, list ? Result<std::string>(printer_list_json(list.value())) : std::move(list).take_error());
    });
}

void PrintService::validate_printer(std::string printer_name, shell::ReplyHandle reply,
                                    shell::TaskSpawner& tasks) {
    tasks.spawn([this, printer_name = std::move(printer_name), reply] {
        // An unknown printer still resolves, with valid false; only a failed listing rejects.
        auto validation = check_printer(printers_, printer_name);
        answer(reply, validation ? Result<std::string>(printer_validation_json(validation.value()))
                                 : std::move(validation).take_error());
    });
}

} // namespace quillmar::printing
