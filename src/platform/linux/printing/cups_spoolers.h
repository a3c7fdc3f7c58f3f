#pragma once

#include "platform/linux/printing/cups_connection.h"
#include "printing/spooler.h"

namespace quillmar::platform::cups {

// ESC/POS bytes as one raw CUPS job.
class CupsRawSpooler final : public printing::RawSpooler {
public:
    explicit CupsRawSpooler(CupsOptions options = {}) : options_(options) {}

    Result<void, printing::SpoolFailure> send_raw(const std::string& printer, std::string_view document_name,
                                                   std::span<const std::uint8_t> stream, int copies) override;

private:
    CupsOptions options_;
};

// Pages drawn by cairo into a PDF of the queue's default media, submitted
// as one CUPS job when the document ends.
class CupsPageSpooler final : public printing::PageSpooler {
public:
    explicit CupsPageSpooler(CupsOptions options = {}) : options_(options) {}

    Result<std::unique_ptr<printing::PageDocument>> open_printer(const std::string& printer) override;

private:
    CupsOptions options_;
};

} // namespace quillmar::platform::cups
