#pragma once

#include <string>

#include <webkit2/webkit2.h>

namespace quillmar::platform::linux_shell {

// Keeps a window that shows the page on the page's origin, where a
// look-alike cannot pose as the program: no frame goes to the link scheme or
// to a blank document, the top frame shows no answer from elsewhere, and a
// load that fails off the origin leaves the page as it was rather than an
// error page. Should a document from elsewhere commit in the top frame all
// the same, the page at start_url is opened again.
void keep_page_on_origin(WebKitWebView* view, std::string start_url);

} // namespace quillmar::platform::linux_shell
