/*
 * Sends a byte stream unchanged to a queue as one raw job. It opens the queue first, so an unknown
 * printer fails before a job is created, then submits the stream repeated for each copy.
 */
#include "platform/linux/printing/cups_job.h"
#include "platform/linux/printing/cups_spoolers.h"

namespace quillmar::platform::cups {

Result<void, printing::SpoolFailure> CupsRawSpooler::send_raw(const std::string& printer,
                                                               std::string_view document_name,
                                                               std::span<const std::uint8_t> stream, int copies) {
    auto queue = open_queue(printer, options_);
    if (!queue) return printing::SpoolFailure{printing::SpoolStep::open_printer, queue.error(), 0};
    return submit_document(*queue.value(), std::string(document_name), CUPS_FORMAT_RAW, stream, copies, options_);
}

} // namespace quillmar::platform::cups
