/*
 * Guards nlohmann's parser with a bracket count and turns its failures into nullopt instead of
 * exceptions, and fixes the dump options for each written form.
 */
#include "common/json_text.h"

namespace quillmar::json_text {
namespace {

// nlohmann accepts any depth; count brackets outside strings first so a
// hostile text is refused before a deep tree is built.
bool nesting_within_limit(std::string_view text) {
    // Counts the brackets open at one time, so the 128th returns false. A stray closer can take
    // the count below zero, but the parser then refuses that text itself.
    int depth = 0;
    bool in_string = false;
    bool escaped = false;
    for (char c : text) {
        if (in_string) {
            // An escaped quote must not end the string, or brackets in the rest of it would be
            // counted as nesting.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                in_string = false;
            }
            continue;
        }
        switch (c) {
        case '"':
            in_string = true;
            break;
        case '[':
        case '{':
            if (++depth >= kMaxDepth) return false;
            break;
        case ']':
        case '}':
            --depth;
            break;
        default:
            break;
        }
    }
    return true;
}

} // namespace

std::optional<nlohmann::json> parse(std::string_view text) {
    if (!nesting_within_limit(text)) return std::nullopt;
    nlohmann::json value = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, a failed parse shows only as a discarded value.
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::string write_compact(const nlohmann::json& value) {
    // Invalid UTF-8 inside a string is written as U+FFFD; the library's default handler would
    // throw.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string write_ordered(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string write_pretty(const nlohmann::json& value) {
    return value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace quillmar::json_text
