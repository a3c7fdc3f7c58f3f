#include "program/x11_window.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <memory>

namespace quillmar::testing {
namespace {

using DisplayHandle = std::unique_ptr<Display, int (*)(Display*)>;

// Windows of other tests on the display come and go while we look at them:
// a request about one that is gone fails quietly instead of ending the test.
int ignore_error(Display*, XErrorEvent*) { return 0; }

DisplayHandle open_display() {
    XSetErrorHandler(ignore_error);
    return DisplayHandle(XOpenDisplay(nullptr), XCloseDisplay);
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
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &remaining,
                           &data) != Success || data == nullptr) {
        return false;
    }
    const bool same = count == 1 && static_cast<int>(*reinterpret_cast<unsigned long*>(data)) == pid;
    XFree(data);
    return same;
}

} // namespace

std::optional<X11Window> X11Window::find(const std::string& title, int pid) {
    auto display = open_display();
    if (!display) return std::nullopt;
    Window root = DefaultRootWindow(display.get());
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    std::optional<X11Window> found;
    if (XQueryTree(display.get(), root, &root, &parent, &children, &count) == 0) return found;
    for (unsigned i = 0; i < count && !found; ++i) {
        if (has_title(display.get(), children[i], title) && owned_by(display.get(), children[i], pid)) found = X11Window(children[i]);
    }
    if (children != nullptr) XFree(children);
    return found;
}

WindowSize X11Window::size() const {
    auto display = open_display();
    XWindowAttributes attributes{};
    XGetWindowAttributes(display.get(), id_, &attributes);
    return WindowSize{attributes.width, attributes.height};
}

bool X11Window::mapped() const {
    auto display = open_display();
    XWindowAttributes attributes{};
    XGetWindowAttributes(display.get(), id_, &attributes);
    return attributes.map_state == IsViewable;
}

int X11Window::drawn_pixels() const {
    auto display = open_display();
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display.get(), id_, &attributes) == 0 || attributes.map_state != IsViewable) return 0;
    XImage* image = XGetImage(display.get(), id_, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (image == nullptr) return 0;
    int drawn = 0;
    for (int y = 0; y < image->height; y += 2) {
        for (int x = 0; x < image->width; x += 2) {
            const unsigned long pixel = XGetPixel(image, x, y);
            const unsigned sum = ((pixel >> 16) & 0xff) + ((pixel >> 8) & 0xff) + (pixel & 0xff);
            if (sum < 450) ++drawn;
        }
    }
    XDestroyImage(image);
    return drawn;
}

void X11Window::request_close() const {
    auto display = open_display();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = id_;
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display.get(), id_, False, NoEventMask, &event);
    XFlush(display.get());
}

} // namespace quillmar::testing
