#include "platform/linux/printing/cups_printers.h"

#include "common/utf8.h"
#include "platform/linux/printing/cups_job.h"

namespace quillmar::platform::cups {

// Asked of the server over our own guarded connection: libcups's
// destination functions fall back to connections of their own, which a
// hung spooler would hold without a time-out.

std::optional<std::string> CupsPrinterDirectory::default_printer_name() {
    auto connection = Connection::open(options_);
    if (!connection) return std::nullopt;
    // LPDEST or PRINTER when set, else the server's default.
    auto timer = connection.value()->arm();
    const char* name = cupsGetDefault2(connection.value()->http());
    if (name == nullptr || connection.value()->timed_out()) return std::nullopt;
    return to_display_text(name);
}

Result<std::vector<std::string>> CupsPrinterDirectory::printer_names() {
    auto connection = TRY(Connection::open(options_));
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    auto response = send_request(*connection, request);
    std::vector<std::string> names;
    if (!response) {
        // A server without queues answers "not found".
        if (!connection->timed_out() && cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND) return names;
        return std::move(response).take_error();
    }
    for (ipp_attribute_t* attribute = ippFindAttribute(response.value().get(), "printer-name", IPP_TAG_NAME);
         attribute != nullptr; attribute = ippFindNextAttribute(response.value().get(), "printer-name", IPP_TAG_NAME)) {
        names.push_back(to_display_text(ippGetString(attribute, 0, nullptr)));
    }
    return names;
}

std::optional<printing::PageSizeMm> CupsPrinterDirectory::default_media_mm(const std::string& printer) {
    auto queue = open_queue(printer, options_);
    if (!queue) return std::nullopt;
    auto media = queue_media(queue.value()->attributes.get());
    if (!media) return std::nullopt;
    return printing::PageSizeMm{media->width / 100.0, media->length / 100.0};
}

} // namespace quillmar::platform::cups
