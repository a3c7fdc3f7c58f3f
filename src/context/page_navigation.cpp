/*
 * Decides from an address's text alone where page documents may navigate and which addresses count
 * as the page's own.
 */
#include "context/page_navigation.h"

#include <algorithm>

#include "common/ascii.h"
#include "context/application_origin.h"
#include "context/deep_link.h"

namespace quillmar::context {
namespace {

// The scheme as written before the first colon; empty when there is none.
std::string_view scheme_of(std::string_view uri) {
    const std::size_t colon = uri.find(':');
    return colon == std::string_view::npos ? std::string_view() : uri.substr(0, colon);
}

} // namespace

bool page_frame_may_navigate(std::string_view uri) {
    const std::string_view scheme = scheme_of(uri);
    const auto& links = deep_link_schemes();
    if (std::any_of(links.begin(), links.end(), [&](const std::string& link) {
            return equals_ignoring_ascii_case(scheme, link);
        })) {
        return false;
    }
    // Other schemes pass, as does an address without a colon, whose scheme is empty.
    if (!equals_ignoring_ascii_case(scheme, "about")) return true;
    // A matching scheme means a colon was found, so the offset is in range: for "about:srcdoc" it
    // is 5 + 1 = 6.
    return equals_ignoring_ascii_case(uri.substr(scheme.size() + 1), "srcdoc");
}

bool is_page_address(std::string_view uri) {
    // A blob address carries its creator's origin after the prefix, so the rest is judged like a
    // plain address.
    if (uri.starts_with("blob:")) uri.remove_prefix(5);
    return is_application_url(uri);
}

} // namespace quillmar::context
