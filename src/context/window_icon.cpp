/*
 * Draws the window icon at compile time into one constant and hands out a view of it that stays
 * valid while the program runs.
 */
#include "context/window_icon.h"

#include <array>

namespace quillmar::context {
namespace {

constexpr std::size_t kBytes = kWindowIconSide * kWindowIconSide * 4;

// A square in the product's teal (#0ea5a4) with its corners cut away and a
// white ring in the middle.
constexpr std::array<std::uint8_t, kBytes> draw_icon() {
    std::array<std::uint8_t, kBytes> pixels{};
    for (int y = 0; y < kWindowIconSide; ++y) {
        for (int x = 0; x < kWindowIconSide; ++x) {
            // Doubling puts the centre between pixels 7 and 8 in whole numbers: x 0 gives -15, x
            // 15 gives 15.
            const int dx = 2 * x - 15;
            const int dy = 2 * y - 15;
            // Over 144 means the outer two columns or rows; both together make a 2 x 2 corner
            // block, which gets alpha 0.
            const int corner = (dx * dx > 144 ? 1 : 0) + (dy * dy > 144 ? 1 : 0);
            const int ring = dx * dx + dy * dy;
            const bool white = ring >= 36 && ring <= 100;
            std::uint8_t* pixel = &pixels[static_cast<std::size_t>((y * kWindowIconSide + x) * 4)];
            pixel[0] = white ? 0xff : 0x0e;
            pixel[1] = white ? 0xff : 0xa5;
            pixel[2] = white ? 0xff : 0xa4;
            pixel[3] = corner == 2 ? 0x00 : 0xff;
        }
    }
    return pixels;
}

constexpr std::array<std::uint8_t, kBytes> kIcon = draw_icon();

} // namespace

std::span<const std::uint8_t, kBytes> default_window_icon() { return kIcon; }

} // namespace quillmar::context
