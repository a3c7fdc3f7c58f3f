#pragma once

#include <functional>
#include <string>

#include <webkit2/webkit2.h>

// The documents of the hidden print web view, main thread only: it shows
// what the printing service loads into it and nothing else.
namespace quillmar::platform::print_view {

// From now on the view goes only to first_address (the load it was built
// with) and to the documents load_print_document puts into it: every other
// navigation, in any frame, is refused (a script's, a link's, a form's, a
// refresh's, a download's, going back), and no document is kept for going
// back to.
void admit_only_print_documents(WebKitWebView* view, const std::string& first_address);

// Replaces the view's document with a fresh one made from html, at an
// address of its own drawn at random, so it has an origin of its own; once
// it has committed, runs the script in it and calls committed. A later load
// drops the callback of an earlier one that has not committed.
void load_print_document(WebKitWebView* view, const std::string& html, const std::string& script,
                         std::function<void()> committed);

} // namespace quillmar::platform::print_view
