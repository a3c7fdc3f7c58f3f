#pragma once

#include <string_view>

namespace quillmar::shell {

// The page's own origin, served from the compiled-in assets.
inline constexpr const char* kOriginScheme = "quillmar-app";
inline constexpr const char* kOriginHost = "localhost";

// True for an address of the page's own origin.
inline bool is_app_origin(std::string_view url) {
    constexpr std::string_view kPrefix = "quillmar-app://localhost/";
    return url.starts_with(kPrefix);
}

} // namespace quillmar::shell
