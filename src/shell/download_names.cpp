/*
 * Makes a file name out of a suggested one and finds it a free place in the download folder. The
 * cleaned name is fixed first, then numbered variants are tried in turn until the folder takes
 * one.
 */
#include "shell/download_names.h"

#include "common/utf8.h"

namespace quillmar::shell {
namespace {

constexpr std::string_view kFallbackName = "download";
// Far beyond any folder's real use; it only ends a folder that refuses every name.
constexpr unsigned kMostVariants = 10000;

} // namespace

std::string download_file_name(std::string_view suggested) {
    if (!is_valid_utf8(suggested)) return std::string(kFallbackName);
    std::string name;
    for (const char c : suggested) {
        const auto byte = static_cast<unsigned char>(c);
        // Compared as unsigned: where char is signed, the bytes of multi-byte UTF-8 characters
        // would be negative and be dropped as control characters.
        if (byte < 0x20 || byte == 0x7f) continue;
        if (c == '/' || c == '\\') {
            // A separator counts as the first kept character, so "../x" loses its two dots and
            // becomes "_x".
            name += '_';
        } else if (!name.empty() || (c != '.' && c != ' ')) {
            name += c;
        }
    }
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name.empty() ? std::string(kFallbackName) : name;
}

std::string numbered_file_name(std::string_view name, unsigned number) {
    if (number <= 1) return std::string(name);
    const std::size_t dot = name.rfind('.');
    // The last dot decides: "a.tar.gz" with 2 gives "a.tar (2).gz". A name whose one dot comes
    // first has no extension, so the number goes to its end.
    const std::size_t split = dot == std::string_view::npos || dot == 0 ? name.size() : dot;
    std::string numbered(name.substr(0, split));
    numbered += " (" + std::to_string(number) + ")";
    numbered += name.substr(split);
    return numbered;
}

std::string download_failed_text(std::string_view suggested) {
    return download_file_name(suggested) + " could not be saved in Downloads.";
}

Result<std::string> place_download(DownloadFolder& folder, const std::string& temporary, std::string_view suggested) {
    const std::string name = download_file_name(suggested);
    for (unsigned number = 1; number <= kMostVariants; ++number) {
        std::string candidate = numbered_file_name(name, number);
        auto moved = folder.move_to(temporary, candidate);
        // A failed move ends the search at once; another number is tried just for a taken name.
        if (!moved) break;
        if (moved.value() == DownloadFolder::Move::moved) return candidate;
    }
    return make_error(download_failed_text(suggested));
}

} // namespace quillmar::shell
