#include "shell/task_runtime.h"

#include <thread>

namespace quillmar::shell {

void TaskRuntime::spawn(std::function<void()> task) { std::thread(std::move(task)).detach(); }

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
