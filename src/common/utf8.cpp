#include "common/utf8.h"

#include <glib.h>

namespace quillmar {

bool is_valid_utf8(std::string_view bytes) {
    // glib refuses NUL bytes, which are valid UTF-8: validate between them.
    while (true) {
        size_t nul = bytes.find('\0');
        std::string_view part = bytes.substr(0, nul);
        if (!g_utf8_validate_len(part.data(), part.size(), nullptr)) return false;
        if (nul == std::string_view::npos) return true;
        bytes.remove_prefix(nul + 1);
    }
}

std::string to_display_text(std::string_view bytes) {
    gchar* valid = g_utf8_make_valid(bytes.data(), static_cast<gssize>(bytes.size()));
    std::string text(valid);
    g_free(valid);
    return text;
}

} // namespace quillmar
