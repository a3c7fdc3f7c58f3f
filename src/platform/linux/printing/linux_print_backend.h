#pragma once

#include "platform/linux/printing/cups_printers.h"
#include "platform/linux/printing/cups_spoolers.h"
#include "printing/print_backend.h"
#include "printing/print_pipeline.h"

namespace quillmar::platform::cups {

// Printing on Linux: the web-view stages of the given view, the spooler is CUPS.
class LinuxPrintBackend final : public printing::PrintBackend {
public:
    LinuxPrintBackend(printing::PrintView& view, printing::PrintStageLog log, CupsOptions options = {});

    std::string platform_name() const override { return "linux"; }
    Result<printing::PrintResult> print(printing::SilentPrintRequest request) override;

private:
    printing::PrintView& view_;
    printing::PrintStageLog log_;
    CupsPrinterDirectory printers_;
    CupsRawSpooler raw_spooler_;
    CupsPageSpooler page_spooler_;
};

} // namespace quillmar::platform::cups
