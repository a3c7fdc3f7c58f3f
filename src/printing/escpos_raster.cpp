#include "printing/escpos_raster.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace quillmar::printing {
namespace {

// The dots are packed through a 64-bit word read in memory order.
static_assert(std::endian::native == std::endian::little);

constexpr std::uint32_t kMaxWidthDots = 2048;
constexpr std::uint32_t kMaxRows = 65535;

// Nearest-neighbour source index of target index `i` out of `target` for a
// source of `source` entries.
std::uint64_t source_index(std::uint64_t i, std::uint64_t source, std::uint64_t target) { return i * source / target; }

// A dot is black when its luminance is below 160 and it is not nearly
// transparent: 1 or 0 for each pixel of one row. Branch-free and in one
// straight pass, so the compiler can work on many pixels at once.
void black_pixels(const std::uint8_t* __restrict row, std::uint32_t width, std::uint8_t* __restrict black) {
    for (std::uint32_t i = 0; i < width; ++i) {
        const std::uint8_t* pixel = row + static_cast<std::size_t>(i) * 4;
        const std::uint32_t luma = 299u * pixel[0] + 587u * pixel[1] + 114u * pixel[2];
        black[i] = static_cast<std::uint8_t>((luma < 160000u) & (pixel[3] >= 33));
    }
}

// Dots that take neighbouring source columns, copied as one.
struct ColumnRun {
    std::uint32_t dot;
    std::uint32_t source;
    std::uint32_t length;
};

// The nearest-neighbour columns of a row of `dots` from `width` pixels, the
// same on every row: a narrowed row skips a column now and then, a widened
// one repeats them.
std::vector<ColumnRun> column_runs(std::uint32_t width, std::uint32_t dots) {
    std::vector<ColumnRun> runs;
    for (std::uint32_t x = 0; x < dots; ++x) {
        const auto source = static_cast<std::uint32_t>(source_index(x, width, dots));
        if (!runs.empty() && runs.back().source + runs.back().length == source) {
            ++runs.back().length;
        } else {
            runs.push_back({x, source, 1});
        }
    }
    return runs;
}

// Eight dots of 1 or 0 as one byte, the first dot in the highest bit: the
// multiplication moves each dot's byte into its own bit of the top byte.
std::uint8_t pack_eight(const std::uint8_t* dots) {
    std::uint64_t eight = 0;
    std::memcpy(&eight, dots, sizeof eight);
    return static_cast<std::uint8_t>((eight * 0x8040201008040201ull) >> 56);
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

    std::vector<std::uint8_t> out{0x1B, 0x40, 0x1D, 0x76, 0x30, 0x00};
    append_u16(out, size.bytes_per_row);
    append_u16(out, size.rows);
    const std::size_t image_start = out.size();
    out.resize(image_start + static_cast<std::size_t>(size.bytes_per_row) * size.rows);

    const std::vector<ColumnRun> runs = column_runs(raster.width, size.width_dots);
    std::vector<std::uint8_t> black(raster.width);
    // The row's dots, 1 or 0 each, padded to whole bytes with white.
    std::vector<std::uint8_t> dots(static_cast<std::size_t>(size.bytes_per_row) * 8, 0);
    std::uint8_t* bits = out.data() + image_start;
    std::uint64_t previous_source_row = std::numeric_limits<std::uint64_t>::max();
    for (std::uint32_t y = 0; y < size.rows; ++y, bits += size.bytes_per_row) {
        const std::uint64_t source_row = source_index(y, raster.height, size.rows);
        // An enlarged raster repeats its rows: the dots are the same.
        if (source_row == previous_source_row) {
            std::copy(bits - size.bytes_per_row, bits, bits);
            continue;
        }
        previous_source_row = source_row;
        black_pixels(raster.rgba.data() + source_row * raster.width * 4, raster.width, black.data());
        for (const ColumnRun& run : runs) {
            std::copy_n(black.begin() + run.source, run.length, dots.begin() + run.dot);
        }
        for (std::uint32_t byte = 0; byte < size.bytes_per_row; ++byte) bits[byte] = pack_eight(dots.data() + byte * 8);
    }

    if (settings.feed_lines > 0) out.insert(out.end(), {0x1B, 0x64, static_cast<std::uint8_t>(settings.feed_lines)});
    if (settings.cut) out.insert(out.end(), {0x1D, 0x56, 0x00});
    return out;
}

} // namespace quillmar::printing
