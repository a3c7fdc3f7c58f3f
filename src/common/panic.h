#pragma once

#include <any>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>

// Fatal errors. A panic runs the installed hook on the panicking thread and
// then unwinds to the nearest boundary that owns its course: the program's
// entry ends the process with 101, a runtime task ends only itself, a web
// view callback aborts the process. Nothing catches a panic to keep going.
namespace quillmar {

struct PanicInfo {
    std::string_view file;
    unsigned line = 0;
    // A const char* or std::string for every message; anything else is a
    // payload the hook cannot read.
    const std::any& payload;
};

using PanicHook = std::function<void(const PanicInfo&)>;

// Where the default hook reads the panicking thread's name: the platform's,
// handed over by the entry (common knows no threads of a system). Without
// one, or for a thread without a name, the report says "<unnamed>".
using ThreadNameSource = std::string (*)();
void set_thread_name_source(ThreadNameSource source);

// Takes the installed hook out (the default one at start) and leaves the
// default in its place.
PanicHook take_panic_hook();
void set_panic_hook(PanicHook hook);

// The payload's text, or "unknown panic".
std::string panic_message(const std::any& payload);

// What unwinds a panicking thread. Only panic boundaries catch it.
struct PanicUnwind {};

[[noreturn]] void panic(std::string message, std::source_location where = std::source_location::current());
[[noreturn]] void panic_any(std::any payload, std::source_location where = std::source_location::current());
// A panic whose location the caller names (a failure reported by another
// module, raised where the framework handles it).
[[noreturn]] void panic_at(std::string_view file, unsigned line, std::any payload);

// Runs body; a panic inside ends the process at once with abort(). For
// callbacks that a panic must not cross (C callbacks of GLib and WebKit).
void abort_on_panic(const std::function<void()>& body);

} // namespace quillmar
