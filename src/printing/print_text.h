#pragma once

#include <string>
#include <string_view>

#include "common/ascii.h"

namespace quillmar::printing {

// The text without Unicode White_Space characters at either end.
std::string_view trim_white_space(std::string_view text);

// The full Unicode lower-case form (final sigma included).
std::string unicode_lower_case(std::string_view text);

} // namespace quillmar::printing
