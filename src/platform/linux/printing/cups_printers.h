/*
 * Answers each question about printers over a connection opened for that call alone, so the object
 * keeps only its options between calls.
 */
#pragma once

#include "platform/linux/printing/cups_connection.h"
#include "printing/printer_inventory.h"

namespace quillmar::platform::cups {

// The CUPS queues as the printer commands see them.
class CupsPrinterDirectory final : public printing::PrinterDirectory {
public:
    explicit CupsPrinterDirectory(CupsOptions options = {}) : options_(options) {}

    // An unreachable spooler gives nullopt too.
    std::optional<std::string> default_printer_name() override;
    Result<std::vector<std::string>> printer_names() override;
    std::optional<printing::PageSizeMm> default_media_mm(const std::string& printer) override;

private:
    CupsOptions options_;
};

} // namespace quillmar::platform::cups
