#include "platform/linux/printing/cups_printers.h"

#include "common/utf8.h"

namespace quillmar::platform::cups {

std::optional<std::string> CupsPrinterDirectory::default_printer_name() {
    auto connection = connect_to_spooler(options_);
    if (!connection) return std::nullopt;
    cups_dest_t* dest = cupsGetNamedDest(connection.value().get(), nullptr, nullptr);
    if (dest == nullptr) return std::nullopt;
    std::string name = to_display_text(dest->name);
    cupsFreeDests(1, dest);
    return name;
}

Result<std::vector<std::string>> CupsPrinterDirectory::printer_names() {
    auto connection = connect_to_spooler(options_);
    if (!connection) return std::move(connection).take_error();
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(connection.value().get(), &dests);
    // An empty list is an answer too; only a failed request is an error.
    if (count == 0 && cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE && cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND) {
        return make_error(last_cups_error_text());
    }
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        // Instances are saved option sets of a queue, not further printers.
        if (dests[i].instance == nullptr) names.push_back(to_display_text(dests[i].name));
    }
    cupsFreeDests(count, dests);
    return names;
}

} // namespace quillmar::platform::cups
