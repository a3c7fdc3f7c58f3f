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
    case SpoolStep::complete:
        break;
    }
    return "Complete ESC/POS print job: Windows spooler rejected the document";
}

} // namespace

Result<std::string> print_escpos_job(const SilentPrintRequest& request, const RasterPayload& payload,
                                     RawSpooler& spooler, const RasterJobContext& context) {
    auto printer = resolve_spooler_printer(context.printers, request);
    if (!printer) return std::move(printer).take_error();

    std::vector<std::uint8_t> stream;
    {
        auto raster = decode_raster_payload(payload);
        if (!raster) return std::move(raster).take_error();
        auto built = build_escpos_raster(
            raster.value(), {request.printableWidthMm, request.dpi, request.escPosFeedLines, request.escPosCut});
        if (!built) return std::move(built).take_error();
        stream = std::move(built).value();
    } // the decoded raster is released before the spooler is called

    if (auto failure = spooler.send_raw(printer.value(), "Quillmar ESC/POS print job", stream, request.copies)) {
        return make_error(failure_text(*failure, static_cast<std::uint64_t>(stream.size()) * request.copies));
    }
    context.log(request.operationId, "spooler-accepted", "Print job accepted by the windows-escpos pipeline",
                context.start);
    return std::string("windows-escpos");
}

} // namespace quillmar::printing
