#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace quillmar::json_text {

// Nesting at this depth or deeper is refused (127 levels are accepted).
inline constexpr int kMaxDepth = 128;

// Parses one whole JSON text: surrounding whitespace is allowed, anything
// else after the value, invalid UTF-8, too deep nesting or a number beyond
// the range of a double make it invalid. A repeated key keeps its last value.
std::optional<nlohmann::json> parse(std::string_view text);

// Compact form, no whitespace, object keys in ascending byte order at every
// depth (nlohmann::json keeps its objects sorted), non-ASCII left as UTF-8.
std::string write_compact(const nlohmann::json& value);

// Compact form of a record whose fields keep their declared order.
std::string write_ordered(const nlohmann::ordered_json& value);

// Two-space indented form with sorted keys, no final line feed.
std::string write_pretty(const nlohmann::json& value);

} // namespace quillmar::json_text
