#pragma once

#include <string_view>

namespace quillmar::context {

// The page's own origin, served from the compiled-in assets. It is not the
// link scheme "quillmar". Its scheme and host, and the origin they make.
inline constexpr const char* kOriginScheme = "quillmar-app";
inline constexpr const char* kOriginHost = "localhost";
inline constexpr std::string_view kApplicationOrigin = "quillmar-app://localhost";

// True for an address of a document of the page's own origin.
inline bool is_application_url(std::string_view url) {
    return url.starts_with(kApplicationOrigin) && url.substr(kApplicationOrigin.size()).starts_with('/');
}

} // namespace quillmar::context
