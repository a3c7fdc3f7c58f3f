#include "platform/linux/printing/cups_job.h"

#include <algorithm>

namespace quillmar::platform::cups {
namespace {

using printing::SpoolFailure;
using printing::SpoolStep;

constexpr std::size_t kWriteChunk = 64 * 1024;

// The job's connection is mid-request after a failure, so the cancel goes
// over a fresh one.
void cancel_job(const std::string& printer, int job_id, const CupsOptions& options) {
    auto connection = connect_to_spooler(options);
    if (connection) cupsCancelJob2(connection.value().get(), printer.c_str(), job_id, 0);
}

// Writes the bytes; returns how many the spooler took before a failure.
std::optional<std::uint64_t> write_all(http_t* http, std::span<const std::uint8_t> bytes, int copies) {
    std::uint64_t written = 0;
    for (int copy = 0; copy < copies; ++copy) {
        for (std::size_t at = 0; at < bytes.size(); at += kWriteChunk) {
            const std::size_t length = std::min(kWriteChunk, bytes.size() - at);
            if (cupsWriteRequestData(http, reinterpret_cast<const char*>(bytes.data() + at), length) !=
                HTTP_STATUS_CONTINUE) {
                return written;
            }
            written += length;
        }
    }
    return std::nullopt;
}

} // namespace

Result<std::unique_ptr<OpenQueue>> open_queue(const std::string& printer, const CupsOptions& options) {
    auto connection = connect_to_spooler(options);
    if (!connection) return std::move(connection).take_error();
    auto queue = std::make_unique<OpenQueue>();
    queue->connection = std::move(connection).value();
    queue->dest = cupsGetNamedDest(queue->connection.get(), printer.c_str(), nullptr);
    if (queue->dest == nullptr) return make_error(last_cups_error_text());
    return queue;
}

std::optional<SpoolFailure> submit_document(OpenQueue& queue, const std::string& title, const char* format,
                                            std::span<const std::uint8_t> bytes, int copies,
                                            const CupsOptions& options) {
    http_t* http = queue.connection.get();
    const std::string printer = queue.dest->name;
    const int job_id = cupsCreateJob(http, printer.c_str(), title.c_str(), 0, nullptr);
    if (job_id == 0) return SpoolFailure{SpoolStep::start_document, last_cups_error_text(), 0};

    if (cupsStartDocument(http, printer.c_str(), job_id, title.c_str(), format, 1) != HTTP_STATUS_CONTINUE) {
        SpoolFailure failure{SpoolStep::start_page, last_cups_error_text(), 0};
        cancel_job(printer, job_id, options);
        return failure;
    }
    if (auto written = write_all(http, bytes, copies)) {
        cancel_job(printer, job_id, options);
        return SpoolFailure{SpoolStep::write, "", *written};
    }
    if (cupsFinishDocument(http, printer.c_str()) > IPP_STATUS_OK_EVENTS_COMPLETE) {
        cancel_job(printer, job_id, options);
        return SpoolFailure{SpoolStep::complete, last_cups_error_text(), 0};
    }
    return std::nullopt;
}

} // namespace quillmar::platform::cups
