#include "printing/escpos_raster.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quillmar::printing {
namespace {

constexpr std::uint32_t kMaxWidthDots = 2048;
constexpr std::uint32_t kMaxRows = 65535;

// Nearest-neighbour source index of target index `i` out of `target` for a
// source of `source` entries.
std::uint64_t source_index(std::uint64_t i, std::uint64_t source, std::uint64_t target) { return i * source / target; }

// A dot is black when its luminance is below 160 and it is not nearly
// transparent.
bool is_black(const std::uint8_t* pixel) {
    const std::uint32_t luma = 299u * pixel[0] + 587u * pixel[1] + 114u * pixel[2];
    return (luma < 160000u) & (pixel[3] >= 33);
}

void append_u16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

} // namespace

EscPosImageSize escpos_image_size(std::uint32_t raster_width, std::uint32_t raster_height, double printable_width_mm,
                                  std::int32_t dpi) {
    EscPosImageSize size;
    const double width = std::round(printable_width_mm / 25.4 * dpi);
    size.width_dots = static_cast<std::uint32_t>(std::clamp(width, 1.0, static_cast<double>(kMaxWidthDots)));
    size.bytes_per_row = (size.width_dots + 7) / 8;
    const double rows = std::round(size.width_dots * (static_cast<double>(raster_height) / raster_width));
    size.rows = static_cast<std::uint32_t>(
        std::clamp(rows, 1.0, static_cast<double>(std::numeric_limits<std::uint32_t>::max())));
    return size;
}

Result<std::vector<std::uint8_t>> build_escpos_raster(const PrintRaster& raster, const EscPosSettings& settings) {
    const EscPosImageSize size =
        escpos_image_size(raster.width, raster.height, settings.printable_width_mm, settings.dpi);
    if (size.rows > kMaxRows) return make_error("ESC/POS raster is too tall for one print command");

    std::vector<std::uint8_t> out;
    out.reserve(static_cast<std::size_t>(size.bytes_per_row) * size.rows + 32);
    out.insert(out.end(), {0x1B, 0x40, 0x1D, 0x76, 0x30, 0x00});
    append_u16(out, size.bytes_per_row);
    append_u16(out, size.rows);

    // The source column of every dot is the same on every row.
    std::vector<std::size_t> column_offset(size.width_dots);
    for (std::uint32_t x = 0; x < size.width_dots; ++x) {
        column_offset[x] = source_index(x, raster.width, size.width_dots) * 4;
    }
    for (std::uint32_t y = 0; y < size.rows; ++y) {
        const std::uint8_t* row =
            raster.rgba.data() + source_index(y, raster.height, size.rows) * raster.width * 4;
        for (std::uint32_t byte = 0; byte < size.bytes_per_row; ++byte) {
            std::uint8_t bits = 0;
            const std::uint32_t first = byte * 8;
            const std::uint32_t last = std::min(first + 8, size.width_dots);
            // Branch-free: photographs and dithered logos make the test unpredictable.
            for (std::uint32_t x = first; x < last; ++x) {
                bits |= static_cast<std::uint8_t>(static_cast<unsigned>(is_black(row + column_offset[x])) << (7 - (x - first)));
            }
            out.push_back(bits);
        }
    }

    if (settings.feed_lines > 0) out.insert(out.end(), {0x1B, 0x64, static_cast<std::uint8_t>(settings.feed_lines)});
    if (settings.cut) out.insert(out.end(), {0x1D, 0x56, 0x00});
    return out;
}

} // namespace quillmar::printing
