/*
 * Finds the paper size in a print document's HTML, reads its numbers and decides whether a print
 * may use them. The parser gives a size for whatever input it gets, falling back to defaults where
 * a piece is missing or unreadable. A zero, negative or infinite edge can therefore come out of
 * it, and check_page_size has to run before the size is used.
 */
#include "printing/page_size.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "printing/print_text.h"

namespace quillmar::printing {
namespace {

// Counted from "@page": a size key further on than this is not seen, and the default size is used.
constexpr std::size_t kWindowBytes = 300;

bool is_continuation_byte(unsigned char c) { return (c & 0xC0) == 0x80; }

// At most `limit` bytes from the start, never ending inside a character.
std::string_view utf8_prefix(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text;
    // text[end] is the first byte left out. If it continues a character, the cut moves back to
    // that character's first byte: with a two-byte character at 299 and 300, a limit of 300
    // becomes 299.
    std::size_t end = limit;
    while (end > 0 && is_continuation_byte(static_cast<unsigned char>(text[end]))) --end;
    return text.substr(0, end);
}

std::string_view trim_leading(std::string_view text) {
    std::string_view trimmed = trim_white_space(text);
    // Only the start of the trimmed view is used, so white space at the end stays. Text of white
    // space alone gives an empty view.
    return text.substr(static_cast<std::size_t>(trimmed.data() - text.data()));
}

} // namespace

std::string format_one_decimal(double value) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return buffer;
}

std::optional<double> read_decimal(std::string_view text) {
    // from_chars takes no plus sign and would accept "nan(...)".
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+' || text.find('(') != std::string_view::npos) return std::nullopt;
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // Stopping early is a failure too: "80 px" is refused, not read as 80. So is a number out of a
    // double's range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

PageSizeMm parse_page_size_mm(std::string_view html) {
    const PageSizeMm fallback;
    const std::size_t at = html.find("@page");
    if (at == std::string_view::npos) return fallback;
    const std::string_view window = utf8_prefix(html.substr(at), kWindowBytes);

    const std::size_t size_key = window.find("size:");
    if (size_key == std::string_view::npos) return fallback;
    const std::string_view after_key = trim_leading(window.substr(size_key + 5));

    const std::size_t width_end = after_key.find("mm");
    if (width_end == std::string_view::npos) return fallback;
    const auto width = read_decimal(trim_white_space(after_key.substr(0, width_end)));
    // "size: A4; margin: 0mm" ends here, as "A4; margin: 0" is no number.
    if (!width) return fallback;

    const std::string_view after_width = trim_leading(after_key.substr(width_end + 2));
    const std::size_t height_end = after_width.find("mm");
    if (height_end != std::string_view::npos) {
        if (auto height = read_decimal(trim_white_space(after_width.substr(0, height_end)))) return {*width, *height};
    }
    // "80mm 120mm" has returned 80 x 120 by now; "80mm; margin: 5mm" arrives here and gives 80 x
    // 500.
    return {*width, *width <= 100.0 ? 500.0 : 297.0};
}

Result<void> check_page_size(const PageSizeMm& size) {
    auto usable = [](double edge) { return std::isfinite(edge) && edge > 0.0 && edge <= kMaxPageEdgeMm; };
    if (usable(size.width) && usable(size.height)) return {};
    return make_error("Invalid print page size: " + format_one_decimal(size.width) + "x" + format_one_decimal(size.height) +
                      "mm; each side must be above 0 and at most " + format_one_decimal(kMaxPageEdgeMm) + "mm");
}

} // namespace quillmar::printing
