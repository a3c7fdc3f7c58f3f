#pragma once

#include <cstddef>

namespace quillmar {

// Ceilings of one write of the page, so a runaway page cannot fill the disk
// at once: a stored value and an offline sale as written, in bytes.
inline constexpr std::size_t kMaxStoredValueBytes = 16 * 1024 * 1024;

} // namespace quillmar
