#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace quillmar::printing {

struct PageSizeMm {
    double width = 210.0;
    double height = 297.0;
};

// The size of the document's first @page rule, 210 x 297 without one. A
// width without a readable height is 500 high up to 100 mm, else 297.
PageSizeMm parse_page_size_mm(std::string_view html);

// The largest page edge a print accepts.
inline constexpr double kMaxPageEdgeMm = 10000.0;

// Refuses a size that is zero, negative, not finite or beyond the largest
// edge, before anything is sized from it.
Result<void> check_page_size(const PageSizeMm& size);

// With exactly one decimal: 80.0, 72.5.
std::string format_one_decimal(double value);

// A decimal floating-point number and nothing else (inf and nan words included).
std::optional<double> read_decimal(std::string_view text);

} // namespace quillmar::printing
