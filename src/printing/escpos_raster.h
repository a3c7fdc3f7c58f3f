#pragma once

#include <cstdint>
#include <vector>

#include "common/result.h"
#include "printing/print_raster.h"

namespace quillmar::printing {

// The printed image in printer dots.
struct EscPosImageSize {
    std::uint32_t width_dots = 0;    // 1 to 2048
    std::uint32_t bytes_per_row = 0; // width in dots / 8, rounded up
    std::uint32_t rows = 0;          // at least 1; above 65535 cannot be sent
};

struct EscPosSettings {
    double printable_width_mm = 72.0;
    std::int32_t dpi = 203;
    std::int32_t feed_lines = 4;
    bool cut = true;
};

EscPosImageSize escpos_image_size(std::uint32_t raster_width, std::uint32_t raster_height, double printable_width_mm,
                                  std::int32_t dpi);

// One copy's byte stream: initialise, one raster bit image, then the feed
// and the cut when asked for.
Result<std::vector<std::uint8_t>> build_escpos_raster(const PrintRaster& raster, const EscPosSettings& settings);

} // namespace quillmar::printing
