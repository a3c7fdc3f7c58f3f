#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>

namespace quillmar::shell {

// Runs work off the calling thread.
class TaskSpawner {
public:
    virtual ~TaskSpawner() = default;
    virtual void spawn(std::function<void()> task) = 0;
};

// Runs each task on a thread of its own. Print tasks block for seconds on
// the spooler and the web view, so a shared pool could starve the others.
// A panic inside a task ends that task only.
class TaskRuntime final : public TaskSpawner {
public:
    void spawn(std::function<void()> task) override;
};

// A mutex with one permit that hands it over in arrival order, so waiting
// prints run in the order they were asked for.
class FairMutex {
public:
    void lock();
    void unlock();

private:
    std::mutex mutex_;
    std::condition_variable turn_changed_;
    std::uint64_t next_ticket_ = 0;
    std::uint64_t serving_ = 0;
};

// One value from one sender to one waiting receiver.
template <typename T>
class OneShot {
public:
    enum class Status { ready, timed_out, closed };

    // The first of send and close counts; later calls do nothing.
    void send(T value) {
        {
            std::lock_guard lock(mutex_);
            if (done_) return;
            value_ = std::move(value);
            done_ = true;
        }
        changed_.notify_all();
    }

    // The sender is gone without a value.
    void close() {
        {
            std::lock_guard lock(mutex_);
            if (done_) return;
            done_ = true;
        }
        changed_.notify_all();
    }

    Status wait_for(std::chrono::milliseconds timeout, T& out) {
        std::unique_lock lock(mutex_);
        if (!changed_.wait_for(lock, timeout, [this] { return done_; })) return Status::timed_out;
        if (!value_) return Status::closed;
        out = std::move(*value_);
        return Status::ready;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<T> value_;
    bool done_ = false;
};

} // namespace quillmar::shell
