/*
 * Prints a raster as pages of one spooler document: checks it, reorders its bytes for the device,
 * opens the printer, starts the document and draws one page per copy at a size worked out from the
 * printer's capabilities. Each step needs the one before it, and the first failure returns with
 * its own message, so the document is submitted only after every page has ended.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "printing/raster_jobs.h"

namespace quillmar::printing {
namespace {

// Nearest integer, a half away from zero, saturated to 32 bits; NaN gives 0.
int to_device_pixels(double value) {
    // NaN passes through std::clamp unchanged, and casting it or an out-of-range double to int is
    // undefined, so both are dealt with before the cast.
    if (std::isnan(value)) return 0;
    const double rounded = std::round(value);
    return static_cast<int>(std::clamp(rounded, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

// The pixels as blue, green, red and a zero byte, alpha dropped, turned
// round in the raster's own bytes.
DeviceBitmap device_bitmap(PrintRaster raster) {
    DeviceBitmap bitmap{raster.width, raster.height, std::move(raster.rgba)};
    std::vector<std::uint8_t>& pixels = bitmap.bgrx;
    // Opaque red, 255 0 0 255, becomes 0 0 255 0. The bound leaves an incomplete last pixel alone.
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        std::swap(pixels[i], pixels[i + 2]);
        pixels[i + 3] = 0;
    }
    return bitmap;
}

Result<void> print_pages(PageDocument& document, const DeviceBitmap& bitmap, const PageDestination& destination,
                         int copies) {
    for (int copy = 0; copy < copies; ++copy) {
        auto page = document.start_page();
        if (!page) return make_error("Start native Windows print page: " + page.error());
        auto drawn = document.draw(bitmap, destination.width, destination.height);
        if (!drawn) return make_error("Render native Windows print page: " + drawn.error());
        auto ended = document.end_page();
        if (!ended) return make_error("Complete native Windows print page: " + ended.error());
    }
    return {};
}

} // namespace

PageDestination page_destination(std::uint32_t raster_width, std::uint32_t raster_height, double printable_width_mm,
                                 DeviceCaps caps) {
    // Capabilities of zero or less count as 1, which keeps the upper limits below from falling
    // under the minimum size of 1 x 1.
    const int dpi = std::max(caps.dots_per_inch_x, 1);
    const int area_width = std::max(caps.printable_width, 1);
    const int area_height = std::max(caps.printable_height, 1);

    const int raw_width = to_device_pixels(printable_width_mm / 25.4 * dpi);
    const int width = raw_width <= 0 ? 1 : std::min(raw_width, area_width);
    // The height follows the width after its limit. At 203 dpi, 72 mm gives 575 dots, so a raster
    // twice as high as wide becomes 575 x 1150, but 400 x 800 on an area 400 dots wide.
    const int raw_height = to_device_pixels(width * (static_cast<double>(raster_height) / raster_width));
    const int height = raw_height <= 0 ? 1 : std::min(raw_height, area_height);
    return {width, height};
}

Result<std::string> print_page_raster(const SilentPrintRequest& request, PrintRaster raster, PageSpooler& spooler,
                                      const RasterJobContext& context) {
    TRY(check_print_raster(raster));
    // The raster is moved from here, so its dimensions are read from the bitmap afterwards.
    const DeviceBitmap bitmap = device_bitmap(std::move(raster));

    auto printer = TRY(resolve_spooler_printer(context.printers, request));

    auto opened = spooler.open_printer(printer);
    if (!opened) return make_error("Open native Windows printer: " + opened.error());
    // Only a reference: opened must stay in scope for as long as the document is used.
    PageDocument& document = *opened.value();
    auto started = document.start_document("Quillmar print job");
    if (!started) return make_error("Start native Windows print document: " + started.error());

    const PageDestination destination =
        page_destination(bitmap.width, bitmap.height, request.printableWidthMm, document.caps());
    TRY(print_pages(document, bitmap, destination, request.copies));
    auto submitted = document.end_document();
    if (!submitted) return make_error("Submit native Windows print document: " + submitted.error());

    context.log(request.operationId, "spooler-accepted", "Print job accepted by the print system on the page raster path",
                context.start);
    return std::string("windows-gdi");
}

} // namespace quillmar::printing
