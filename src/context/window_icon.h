#pragma once

#include <cstdint>
#include <span>

namespace quillmar::context {

inline constexpr int kWindowIconSide = 16;

// The application's default window icon: 16 x 16 pixels of 8-bit RGBA, row
// by row, held as constant data.
std::span<const std::uint8_t, kWindowIconSide * kWindowIconSide * 4> default_window_icon();

} // namespace quillmar::context
