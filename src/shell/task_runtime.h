#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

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

    // True once every task spawned so far has ended, waiting at most the
    // time given: an application waits for its tasks before it goes.
    bool wait_idle_for(std::chrono::milliseconds timeout);

private:
    struct Running {
        std::mutex mutex;
        std::condition_variable ended;
        std::size_t count = 0;
    };
    // Shared with the tasks' threads, which may end after the runtime.
    std::shared_ptr<Running> running_ = std::make_shared<Running>();
};

// A mutex with one permit that hands it over in the order places in line
// were taken, so waiting prints run in the order they were asked for. A
// caller may take its place where it arrives and wait for its turn later,
// on another thread.
class FairMutex {
public:
    class Place;

    // A place at the end of the line.
    Place join_line();
    // join_line() and wait for that turn.
    void lock();
    void unlock();

private:
    friend class Place;
    void wait_for_turn(std::uint64_t ticket);
    void give_up(std::uint64_t ticket);
    void advance_locked();

    std::mutex mutex_;
    std::condition_variable turn_changed_;
    std::uint64_t next_ticket_ = 0;
    std::uint64_t serving_ = 0;
    // Places dropped without their turn: the line skips them.
    std::set<std::uint64_t> given_up_;
};

// One place in a FairMutex's line. lock() waits for its turn and holds the
// permit until the mutex's unlock(); a place dropped unused leaves the line.
class FairMutex::Place {
public:
    Place(Place&& other) noexcept : mutex_(std::exchange(other.mutex_, nullptr)), ticket_(other.ticket_) {}
    Place& operator=(Place&&) = delete;
    ~Place() {
        if (mutex_ != nullptr) mutex_->give_up(ticket_);
    }

    void lock() { std::exchange(mutex_, nullptr)->wait_for_turn(ticket_); }

private:
    friend class FairMutex;
    Place(FairMutex& mutex, std::uint64_t ticket) : mutex_(&mutex), ticket_(ticket) {}

    FairMutex* mutex_;
    std::uint64_t ticket_;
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
