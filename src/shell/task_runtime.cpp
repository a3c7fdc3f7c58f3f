/*
 * Runs tasks on detached threads tracked by a shared count, and passes a mutex along a line of
 * numbered tickets. Waiters are woken whenever a task ends or the line moves, and test their own
 * condition again.
 */
#include "shell/task_runtime.h"

#include <thread>

#include "common/panic.h"

namespace quillmar::shell {

void TaskRuntime::spawn(std::function<void()> task) {
    {
        std::lock_guard hold(running_->mutex);
        // Counted before the thread exists, so a wait that follows at once cannot miss the task.
        ++running_->count;
    }
    std::thread([running = running_, task = std::move(task)] {
        // The hook has logged the panic; it ends this task only.
        try {
            task();
        } catch (const PanicUnwind&) {
        }
        {
            std::lock_guard hold(running->mutex);
            --running->count;
        }
        running->ended.notify_all();
    }).detach();
}

bool TaskRuntime::wait_idle_for(std::chrono::milliseconds timeout) {
    std::unique_lock hold(running_->mutex);
    return running_->ended.wait_for(hold, timeout, [&] { return running_->count == 0; });
}

FairMutex::Place FairMutex::join_line() {
    std::lock_guard lock(mutex_);
    return Place(*this, next_ticket_++);
}

// Locking empties the temporary place, so its destructor does not give the ticket up.
void FairMutex::lock() { join_line().lock(); }

void FairMutex::wait_for_turn(std::uint64_t ticket) {
    std::unique_lock lock(mutex_);
    turn_changed_.wait(lock, [&] { return serving_ == ticket; });
}

void FairMutex::unlock() {
    {
        std::lock_guard lock(mutex_);
        ++serving_;
        advance_locked();
    }
    // Waiters share one condition variable, so waking just one could pick a ticket whose turn it
    // is not.
    turn_changed_.notify_all();
}

void FairMutex::give_up(std::uint64_t ticket) {
    {
        std::lock_guard lock(mutex_);
        given_up_.insert(ticket);
        advance_locked();
    }
    turn_changed_.notify_all();
}

void FairMutex::advance_locked() {
    // With 0 served and 1 given up, unlock() moves serving_ to 1 and this loop moves it on to 2;
    // without it the line would stop at 1.
    while (!given_up_.empty() && *given_up_.begin() == serving_) {
        given_up_.erase(given_up_.begin());
        ++serving_;
    }
}

} // namespace quillmar::shell
