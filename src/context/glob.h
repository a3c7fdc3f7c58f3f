#pragma once

#include <string_view>

namespace quillmar::context {

// Whole-text match where "*" stands for any run of characters ("/" included)
// and every other character stands for itself.
bool glob_matches(std::string_view pattern, std::string_view text);

} // namespace quillmar::context
