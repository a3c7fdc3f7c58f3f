#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace quillmar::context {

// URL patterns of one command scope; "*" stands for any run of characters.
struct UrlScope {
    std::vector<std::string> allow;
    std::vector<std::string> deny;
};

// The scope of the open-URL command: the update site's download paths.
UrlScope open_url_scope();

// Accepts a URL that matches an allow pattern and no deny pattern, else fails
// with "Not allowed to open url " and the URL. The URL is compared in its
// parsed form, so "/apps/cloud/../x" cannot slip out of the download paths,
// and that form is the address to open. A backslash, which browsers read as
// "/", is refused for the same reason.
Result<std::string> check_open_url(const UrlScope& scope, std::string_view url);

} // namespace quillmar::context
