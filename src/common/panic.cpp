/*
 * Turns a fatal error into a hook call followed by an exception. panic and panic_any gather a
 * location and a payload for panic_at, which copies the process-wide hook, runs it and throws
 * PanicUnwind. One mutex guards that hook, while the source of thread names is a separate atomic.
 */
#include "common/panic.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace quillmar {
namespace {

std::atomic<ThreadNameSource> thread_name_source{nullptr};

std::string current_thread_name() {
    // Loaded once, so the null check and the call use the same pointer.
    ThreadNameSource source = thread_name_source.load();
    std::string name = source ? source() : std::string();
    return name.empty() ? "<unnamed>" : name;
}

// The runtime's own report: to the standard error stream.
void default_hook(const PanicInfo& info) {
    const std::string name = current_thread_name();
    std::fprintf(stderr, "thread '%s' panicked at %.*s:%u:\n%s\n", name.c_str(), static_cast<int>(info.file.size()),
                 info.file.data(), info.line, panic_message(info.payload).c_str());
}

std::mutex& hook_mutex() {
    static std::mutex mutex;
    return mutex;
}

PanicHook& installed_hook() {
    static PanicHook hook = default_hook;
    return hook;
}

} // namespace

void set_thread_name_source(ThreadNameSource source) { thread_name_source.store(source); }

PanicHook take_panic_hook() {
    std::lock_guard lock(hook_mutex());
    PanicHook taken = std::move(installed_hook());
    // A moved-from std::function has an unspecified state, so the default goes in before the lock
    // is released.
    installed_hook() = default_hook;
    return taken;
}

void set_panic_hook(PanicHook hook) {
    std::lock_guard lock(hook_mutex());
    installed_hook() = std::move(hook);
}

std::string panic_message(const std::any& payload) {
    // any_cast matches the exact stored type, so a char* payload yields "unknown panic".
    if (const auto* text = std::any_cast<const char*>(&payload)) return *text;
    if (const auto* owned = std::any_cast<std::string>(&payload)) return *owned;
    return "unknown panic";
}

void panic_at(std::string_view file, unsigned line, std::any payload) {
    PanicHook hook;
    {
        std::lock_guard lock(hook_mutex());
        // Copied under the lock but called outside it, so a hook can take or set the hook without
        // deadlocking on this mutex.
        hook = installed_hook();
    }
    hook(PanicInfo{file, line, payload});
    throw PanicUnwind{};
}

void panic(std::string message, std::source_location where) {
    panic_at(where.file_name(), where.line(), std::any(std::move(message)));
}

void panic_any(std::any payload, std::source_location where) {
    panic_at(where.file_name(), where.line(), std::move(payload));
}

void abort_on_panic(const std::function<void()>& body) {
    // Catches PanicUnwind alone; an exception of another type passes on to the caller.
    try {
        body();
    } catch (const PanicUnwind&) {
        std::abort();
    }
}

} // namespace quillmar
