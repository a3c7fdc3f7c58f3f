#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct _XDisplay;

namespace quillmar::testing {

struct WindowSize {
    int width = 0;
    int height = 0;
};

class X11Window;

// The set-up gate's brand colour in the light and the dark theme: an
// unpainted window is black or white, so a pixel of it means the page has
// drawn itself.
inline const std::vector<std::uint32_t> kSetUpGateColours{0x0ea5a4, 0x2dd4bf};

// One connection to the test's display (DISPLAY), kept while the object
// lives: a server started without -noreset restarts whenever its last
// client leaves, so a watcher that connects anew for every look can take
// the display away from a program starting at that moment.
class X11Connection {
public:
    X11Connection();
    bool ok() const { return display_ != nullptr; }
    // A top-level window found by its title and the process that owns it
    // (tests run side by side on one display).
    std::optional<X11Window> find(const std::string& title, int pid) const;

private:
    std::shared_ptr<_XDisplay> display_;
};

// A top-level window of the test's display, as a window manager sees it.
class X11Window {
public:
    // Looks on a connection of its own, closed when the window is dropped.
    static std::optional<X11Window> find(const std::string& title, int pid);

    WindowSize size() const;
    bool mapped() const;
    // Whether the mapped window shows a pixel of one of the colours (0xRRGGBB).
    bool shows_colour(const std::vector<std::uint32_t>& colours) const;
    // What a window manager's close button sends: WM_DELETE_WINDOW.
    void request_close() const;

private:
    friend class X11Connection;
    X11Window(std::shared_ptr<_XDisplay> display, unsigned long id) : display_(std::move(display)), id_(id) {}
    std::shared_ptr<_XDisplay> display_;
    unsigned long id_;
};

} // namespace quillmar::testing
