/*
 * Finds a program's top-level window on an X11 display and inspects or closes it through Xlib.
 * X11Connection::find searches the root window's children by title and process id, and hands the
 * match a share of its display pointer. The X11Window methods then query the server afresh at each
 * call, so their answers follow the window's current state.
 */
#include "program/x11_window.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <memory>

namespace quillmar::testing {
namespace {

// Windows of other tests on the display come and go while we look at them:
// a request about one that is gone fails quietly instead of ending the test.
int ignore_error(Display*, XErrorEvent*) { return 0; }

// Xlib's error handler belongs to the whole process, not to one connection. The null check comes
// before the shared_ptr is made because its deleter would run for a null pointer as well.
std::shared_ptr<Display> open_display() {
    XSetErrorHandler(ignore_error);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return nullptr;
    return std::shared_ptr<Display>(display, XCloseDisplay);
}

bool has_title(Display* display, Window window, const std::string& title) {
    XTextProperty property;
    if (XGetWMName(display, window, &property) == 0 || property.value == nullptr) return false;
    const bool same = std::string(reinterpret_cast<char*>(property.value), property.nitems) == title;
    XFree(property.value);
    return same;
}

bool owned_by(Display* display, Window window, int pid) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    const Atom property = XInternAtom(display, "_NET_WM_PID", False);
    // Reads at most one 32-bit item from offset 0. A window without the property leaves data null
    // and so belongs to nobody.
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &remaining,
                           &data) != Success || data == nullptr) {
        return false;
    }
    // Xlib returns items of format 32 as unsigned long, whatever that type's width, hence the cast
    // before the comparison.
    const bool same = count == 1 && static_cast<int>(*reinterpret_cast<unsigned long*>(data)) == pid;
    XFree(data);
    return same;
}

} // namespace

X11Connection::X11Connection() : display_(open_display()) {}

std::optional<X11Window> X11Connection::find(const std::string& title, int pid) const {
    if (!display_) return std::nullopt;
    Display* display = display_.get();
    Window root = DefaultRootWindow(display);
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    std::optional<X11Window> found;
    if (XQueryTree(display, root, &root, &parent, &children, &count) == 0) return found;
    for (unsigned i = 0; i < count && !found; ++i) {
        // The title alone is not enough, as another test may show a window with the same one. The
        // first child that passes both checks ends the loop.
        if (has_title(display, children[i], title) && owned_by(display, children[i], pid)) found = X11Window(display_, children[i]);
    }
    if (children != nullptr) XFree(children);
    return found;
}

// The temporary connection object is gone on return, but the found window's shared pointer keeps
// the display open.
std::optional<X11Window> X11Window::find(const std::string& title, int pid) { return X11Connection().find(title, pid); }

// The attributes start zeroed, so a window that no longer exists reads as 0 by 0.
WindowSize X11Window::size() const {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_.get(), id_, &attributes);
    return WindowSize{attributes.width, attributes.height};
}

bool X11Window::mapped() const {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_.get(), id_, &attributes);
    // IsViewable also requires the window's ancestors to be mapped.
    return attributes.map_state == IsViewable;
}

bool X11Window::shows_colour(const std::vector<std::uint32_t>& colours) const {
    // Close enough for a colour drawn with a little smoothing at its edges.
    constexpr int kTolerance = 6;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display_.get(), id_, &attributes) == 0 || attributes.map_state != IsViewable) return false;
    XImage* image = XGetImage(display_.get(), id_, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    // Compares red, green and blue separately. Against 0x0ea5a4, a pixel 0x14a5a4 is near, with
    // red 20 against 14, while 0x15a5a4 is 7 away and is not.
    const auto near = [](unsigned long pixel, std::uint32_t colour) {
        for (int shift : {16, 8, 0}) {
            const int a = static_cast<int>((pixel >> shift) & 0xff), b = static_cast<int>((colour >> shift) & 0xff);
            if (std::abs(a - b) > kTolerance) return false;
        }
        return true;
    };
    bool shown = false;
    // Looks at every second pixel of every second row, a quarter of the image. A patch of 2 by 2
    // pixels still has one pixel on this grid.
    for (int y = 0; y < image->height && !shown; y += 2) {
        for (int x = 0; x < image->width && !shown; x += 2) {
            const unsigned long pixel = XGetPixel(image, x, y);
            for (std::uint32_t colour : colours) shown = shown || near(pixel, colour);
        }
    }
    XDestroyImage(image);
    return shown;
}

void X11Window::request_close() const {
    Display* display = display_.get();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = id_;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    XSendEvent(display, id_, False, NoEventMask, &event);
    // No reply is awaited, so without the flush the event could stay in Xlib's output buffer.
    XFlush(display);
}

} // namespace quillmar::testing
