#pragma once

#include <cstdint>
#include <vector>

#include "common/result.h"

namespace quillmar::printing {

// The captured canvas: width x height x 4 bytes, RGBA not premultiplied,
// rows top to bottom. The raster job that prints it owns it.
struct PrintRaster {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> rgba;
};

// The largest raster a print takes. A receipt of 576 dots by 30,000 rows
// or an A4 page at three times screen resolution needs well under this.
inline constexpr std::uint64_t kMaxRasterBytes = 256ull * 1024 * 1024;

// Whether a canvas of this size may be captured at all, asked before any
// memory is taken for its pixels.
Result<void> check_raster_limit(std::uint32_t width, std::uint32_t height);

// A raster a job can print: at least 1 x 1, with exactly its pixels' bytes.
Result<void> check_print_raster(const PrintRaster& raster);

} // namespace quillmar::printing
