#pragma once

#include <chrono>
#include <string>

#include "common/result.h"
#include "printing/print_stage_log.h"
#include "printing/printer_inventory.h"
#include "printing/print_raster.h"
#include "printing/silent_print_request.h"
#include "printing/spooler.h"

namespace quillmar::printing {

// What a raster job needs besides the request and the captured raster.
struct RasterJobContext {
    PrinterDirectory& printers;
    const PrintStageLog& log;
    std::chrono::steady_clock::time_point start;
};

// Scales the raster to the printer's dots and sends it as ESC/POS bytes;
// the raster is released before the spooler is called. Yields the label
// "windows-escpos".
Result<std::string> print_escpos_job(const SilentPrintRequest& request, PrintRaster raster, RawSpooler& spooler,
                                     const RasterJobContext& context);

// The destination rectangle of the page job, in device pixels.
struct PageDestination {
    int width = 0;
    int height = 0;
};

// The raster at the requested printable width, kept inside the printable area.
PageDestination page_destination(std::uint32_t raster_width, std::uint32_t raster_height, double printable_width_mm,
                                 DeviceCaps caps);

// The raster as one page per copy of a printer document, its pixels turned
// into the device bitmap in place. Yields "windows-gdi".
Result<std::string> print_page_raster(const SilentPrintRequest& request, PrintRaster raster, PageSpooler& spooler,
                                      const RasterJobContext& context);

} // namespace quillmar::printing
