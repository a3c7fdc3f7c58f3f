#pragma once

#include <string>
#include <string_view>

namespace quillmar {

bool is_valid_utf8(std::string_view bytes);

// The text with every ill-formed sequence replaced by U+FFFD.
std::string to_display_text(std::string_view bytes);

} // namespace quillmar
