#include "shell/task_runtime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace quillmar::shell {
namespace {

using namespace std::chrono_literals;

TEST(OneShotTest, FirstReportWinsAndTimeoutAndClose) {
    OneShot<int> sent;
    sent.send(1);
    sent.send(2);
    sent.close();
    int value = 0;
    EXPECT_EQ(sent.wait_for(0ms, value), OneShot<int>::Status::ready);
    EXPECT_EQ(value, 1);

    OneShot<int> silent;
    EXPECT_EQ(silent.wait_for(20ms, value), OneShot<int>::Status::timed_out);

    OneShot<int> closed;
    closed.close();
    closed.send(3);
    EXPECT_EQ(closed.wait_for(0ms, value), OneShot<int>::Status::closed);
}

TEST(OneShotTest, WakesReceiverFromAnotherThread) {
    auto shot = std::make_shared<OneShot<int>>();
    TaskRuntime runtime;
    runtime.spawn([shot] {
        std::this_thread::sleep_for(20ms);
        shot->send(7);
    });
    int value = 0;
    EXPECT_EQ(shot->wait_for(5s, value), OneShot<int>::Status::ready);
    EXPECT_EQ(value, 7);
}

TEST(TaskRuntimeTest, IsIdleOnceEveryTaskHasEnded) {
    TaskRuntime runtime;
    EXPECT_TRUE(runtime.wait_idle_for(0ms));
    auto release = std::make_shared<OneShot<int>>();
    runtime.spawn([release] {
        int ignored = 0;
        release->wait_for(5s, ignored);
    });
    EXPECT_FALSE(runtime.wait_idle_for(0ms));
    release->send(1);
    EXPECT_TRUE(runtime.wait_idle_for(5s));
}

// Each waiter's thread starts only after the next one has taken its place,
// so the threads reach their turns in the opposite order to their places.
TEST(FairMutexTest, TurnsFollowThePlacesInLineNotTheThreads) {
    FairMutex mutex;
    std::mutex order_mutex;
    std::vector<int> order;
    mutex.lock();
    std::vector<FairMutex::Place> places;
    for (int i = 0; i < 5; ++i) places.push_back(mutex.join_line());
    std::vector<std::thread> waiters;
    for (int i = 4; i >= 0; --i) {
        waiters.emplace_back([&, i, place = std::move(places[i])]() mutable {
            place.lock();
            {
                std::lock_guard lock(order_mutex);
                order.push_back(i);
            }
            mutex.unlock();
        });
    }
    mutex.unlock();
    for (auto& t : waiters) t.join();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(FairMutexTest, APlaceDroppedUnusedLeavesTheLine) {
    FairMutex mutex;
    mutex.lock();
    std::optional<FairMutex::Place> dropped = mutex.join_line();
    FairMutex::Place kept = mutex.join_line();
    std::thread waiter([&] {
        kept.lock();
        mutex.unlock();
    });
    dropped.reset();
    mutex.unlock();
    waiter.join();
    mutex.lock(); // free again: nobody holds a turn
    mutex.unlock();
}

} // namespace
} // namespace quillmar::shell
