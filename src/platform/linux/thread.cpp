/*
 * Runs a function on a new named thread with a chosen stack size and waits for it, telling whether
 * it finished or panicked. The start record sits on the caller's stack and carries the body in and
 * the ending out, which holds because the caller joins before it returns.
 */
#include "platform/thread.h"

#include <pthread.h>

#include "common/panic.h"
#include "platform/os_error.h"

namespace quillmar::platform {
namespace {

struct ThreadStart {
    std::string name;
    const std::function<void()>* body;
    ThreadEnd end = ThreadEnd::finished;
};

void* thread_main(void* data) {
    auto& start = *static_cast<ThreadStart*>(data);
    // Linux keeps 15 characters of a thread's name.
    pthread_setname_np(pthread_self(), start.name.substr(0, 15).c_str());
    // Only a panic's unwinding becomes a result; another exception that leaves the body ends the
    // process.
    try {
        (*start.body)();
    } catch (const PanicUnwind&) {
        start.end = ThreadEnd::panicked;
    }
    return nullptr;
}

} // namespace

Result<ThreadEnd> run_on_joined_thread(const std::string& name, std::size_t stack_bytes,
                                       const std::function<void()>& body) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    int failed = pthread_attr_setstacksize(&attributes, stack_bytes);
    ThreadStart start{name, &body};
    pthread_t thread;
    if (failed == 0) failed = pthread_create(&thread, &attributes, thread_main, &start);
    pthread_attr_destroy(&attributes);
    // The pthread calls return their error code instead of setting errno. A refused stack size
    // arrives here too, with no thread created.
    if (failed != 0) return make_error(os_error_text(failed));
    pthread_join(thread, nullptr);
    return start.end;
}

std::string current_thread_name() {
    char name[32] = "";
    if (pthread_getname_np(pthread_self(), name, sizeof name) != 0) return {};
    return name;
}

} // namespace quillmar::platform
