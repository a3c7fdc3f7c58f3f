#pragma once

#include <optional>
#include <string>

namespace quillmar::testing {

struct WindowSize {
    int width = 0;
    int height = 0;
};

// A top-level window of the test's display, found by its title and the
// process that owns it (tests run side by side on one display), as a window
// manager sees it.
class X11Window {
public:
    static std::optional<X11Window> find(const std::string& title, int pid);

    WindowSize size() const;
    bool mapped() const;
    // Pixels clearly darker than a blank page or the window's background:
    // the page has drawn its content once there are some.
    int drawn_pixels() const;
    // What a window manager's close button sends: WM_DELETE_WINDOW.
    void request_close() const;

private:
    explicit X11Window(unsigned long id) : id_(id) {}
    unsigned long id_;
};

} // namespace quillmar::testing
