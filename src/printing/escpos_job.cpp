/*
 * Prints a raster on the raw ESC/POS path: finds the printer, checks the raster, builds one copy's
 * byte stream and sends it with the copy count. The printer is resolved first, so a failed lookup
 * costs no conversion. A spooler failure names the step it stopped at, which becomes the caller's
 * error text; success is logged and answered with the name of the path.
 */
#include "printing/escpos_raster.h"
#include "printing/raster_jobs.h"

namespace quillmar::printing {
namespace {

std::string failure_text(const SpoolFailure& failure, std::uint64_t total) {
    switch (failure.step) {
    case SpoolStep::open_printer:
        return "Open ESC/POS printer: " + failure.error;
    case SpoolStep::start_document:
        return "Start ESC/POS print document: " + failure.error;
    case SpoolStep::start_page:
        return "Start ESC/POS print page: " + failure.error;
    case SpoolStep::write:
        return "Write ESC/POS data: Windows accepted " + std::to_string(failure.written) + " of " +
               std::to_string(total) + " bytes";
    // Leaves the switch for the return below it, which has fixed text and does not use
    // failure.error.
    case SpoolStep::complete:
        break;
    }
    return "Complete ESC/POS print job: Windows spooler rejected the document";
}

// Takes the raster by value, so its pixels are gone once the stream is built.
Result<std::vector<std::uint8_t>> escpos_stream(const SilentPrintRequest& request, PrintRaster raster) {
    TRY(check_print_raster(raster));
    return build_escpos_raster(raster, {request.printableWidthMm, request.dpi, request.escPosFeedLines,
                                        request.escPosCut});
}

} // namespace

Result<std::string> print_escpos_job(const SilentPrintRequest& request, PrintRaster raster, RawSpooler& spooler,
                                     const RasterJobContext& context) {
    auto printer = TRY(resolve_spooler_printer(context.printers, request));

    auto built = TRY(escpos_stream(request, std::move(raster)));
    const std::vector<std::uint8_t>& stream = built;

    if (auto sent = spooler.send_raw(printer, "Quillmar ESC/POS print job", stream, request.copies); !sent) {
        // The total spans all copies, as a 5000-byte stream sent 3 times is reported out of 15000
        // bytes.
        return make_error(failure_text(sent.failure(), static_cast<std::uint64_t>(stream.size()) * request.copies));
    }
    context.log(request.operationId, "spooler-accepted", "Print job accepted by the print system on the ESC/POS raster path",
                context.start);
    return std::string("windows-escpos");
}

} // namespace quillmar::printing
