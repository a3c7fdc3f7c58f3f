#pragma once

#include <string>
#include <string_view>

namespace quillmar::printing {

// The text without Unicode White_Space characters at either end.
std::string_view trim_white_space(std::string_view text);

// Equal byte for byte once ASCII A-Z are taken as a-z.
bool equals_ignoring_ascii_case(std::string_view a, std::string_view b);

// The full Unicode lower-case form (final sigma included).
std::string unicode_lower_case(std::string_view text);

} // namespace quillmar::printing
