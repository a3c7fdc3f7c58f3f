#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace quillmar::printing {

// The captured canvas as the page's script returns it: RGBA bytes in
// standard Base64.
struct RasterPayload {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::string data;
};

// Decoded pixels: width x height x 4 bytes, RGBA, rows top to bottom.
struct PrintRaster {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> rgba;
};

// The largest raster a print decodes. A receipt of 576 dots by 30,000 rows
// or an A4 page at three times screen resolution needs well under this.
inline constexpr std::uint64_t kMaxRasterBytes = 256ull * 1024 * 1024;

// Reads the payload's JSON text; the error is the JSON reader's description.
Result<RasterPayload> read_raster_payload(std::string_view json_text);

Result<PrintRaster> decode_raster_payload(const RasterPayload& payload);

} // namespace quillmar::printing
