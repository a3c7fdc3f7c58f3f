#pragma once

#include <string_view>

// What a window showing the page lets its documents go to. WebKitGTK does not
// say which frame a navigation is for, so the first rule holds for every
// frame; the top frame is checked again once an answer would be shown.
namespace quillmar::context {

// False for the link schemes, which reach the program through its start-link
// path only, and for `about:` addresses but a frame's own inline document
// (about:srcdoc): in the top frame they would leave a blank window.
bool page_frame_may_navigate(std::string_view uri);

// True only for the page's own documents and the blob addresses they made:
// all that the top frame of a window showing the page may show, and all
// that the page may save.
bool is_page_address(std::string_view uri);

} // namespace quillmar::context
