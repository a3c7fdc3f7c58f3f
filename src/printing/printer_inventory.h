#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "printing/page_size.h"
#include "printing/silent_print_request.h"

namespace quillmar::printing {

// What the printer commands need of the system's spooler.
class PrinterDirectory {
public:
    virtual ~PrinterDirectory() = default;
    // The default printer's name; nullopt when there is none. Never fails.
    virtual std::optional<std::string> default_printer_name() = 0;
    // The local and connected printers in the spooler's order, or the
    // spooler's error text.
    virtual Result<std::vector<std::string>> printer_names() = 0;
    // The printer's default paper; nullopt when the spooler does not say.
    virtual std::optional<PageSizeMm> default_media_mm(const std::string& printer) = 0;
};

struct PrinterInfo {
    std::string name;
    bool isDefault = false;
};

struct PrinterList {
    bool supported = true;
    std::string provider = "windows-spooler";
    std::optional<std::string> defaultPrinter;
    std::vector<PrinterInfo> printers;
};

struct PrinterValidation {
    bool valid = false;
    std::string printerName;
    std::string message;
};

// The spooler's names sorted by their lower-case form (stable), with names
// equal to the last kept one but for ASCII case dropped.
PrinterList build_printer_list(std::optional<std::string> default_name, const std::vector<std::string>& names);

Result<PrinterList> list_printers(PrinterDirectory& directory);
Result<PrinterValidation> check_printer(PrinterDirectory& directory, std::string_view printer_name);
// The printer a raster job goes to: the request's trimmed name, else the default.
Result<std::string> resolve_spooler_printer(PrinterDirectory& directory, const SilentPrintRequest& request);

std::string printer_list_json(const PrinterList& list);
std::string printer_validation_json(const PrinterValidation& validation);

} // namespace quillmar::printing
