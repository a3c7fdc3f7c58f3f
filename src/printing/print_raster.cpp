/*
 * Guards raster sizes at two moments: by dimensions alone before the capture, and against the real
 * byte count before printing.
 */
#include "printing/print_raster.h"

#include <string>

namespace quillmar::printing {
namespace {

// Two 32-bit sides times 4 can need 66 bits. Widening the first factor keeps the whole product
// exact.
unsigned __int128 raster_bytes(std::uint32_t width, std::uint32_t height) {
    return static_cast<unsigned __int128>(width) * height * 4;
}

} // namespace

Result<void> check_raster_limit(std::uint32_t width, std::uint32_t height) {
    // 8192 x 8192 is exactly the limit and passes. So does an empty canvas, which
    // check_print_raster refuses.
    if (raster_bytes(width, height) <= kMaxRasterBytes) return {};
    return make_error("the " + std::to_string(width) + "x" + std::to_string(height) +
                      " canvas exceeds the raster limit of " + std::to_string(kMaxRasterBytes) + " bytes");
}

Result<void> check_print_raster(const PrintRaster& raster) {
    if (raster.width != 0 && raster.height != 0 && raster_bytes(raster.width, raster.height) == raster.rgba.size()) {
        return {};
    }
    return make_error("Invalid print raster dimensions: " + std::to_string(raster.width) + "x" +
                      std::to_string(raster.height) + " contains " + std::to_string(raster.rgba.size()) + " bytes");
}

} // namespace quillmar::printing
