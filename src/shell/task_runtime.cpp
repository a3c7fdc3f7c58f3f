#include "shell/task_runtime.h"

#include <thread>

#include "common/panic.h"

namespace quillmar::shell {

void TaskRuntime::spawn(std::function<void()> task) {
    std::thread([task = std::move(task)] {
        // The hook has logged the panic; it ends this task only.
        try {
            task();
        } catch (const PanicUnwind&) {
        }
    }).detach();
}

void FairMutex::lock() {
    std::unique_lock lock(mutex_);
    const std::uint64_t ticket = next_ticket_++;
    turn_changed_.wait(lock, [&] { return serving_ == ticket; });
}

void FairMutex::unlock() {
    {
        std::lock_guard lock(mutex_);
        ++serving_;
    }
    turn_changed_.notify_all();
}

} // namespace quillmar::shell
