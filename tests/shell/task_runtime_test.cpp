#include "shell/task_runtime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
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

TEST(FairMutexTest, WaitersTakeTurnsInArrivalOrder) {
    FairMutex mutex;
    std::mutex order_mutex;
    std::vector<int> order;
    mutex.lock();
    std::vector<std::thread> waiters;
    for (int i = 0; i < 5; ++i) {
        waiters.emplace_back([&, i] {
            mutex.lock();
            {
                std::lock_guard lock(order_mutex);
                order.push_back(i);
            }
            mutex.unlock();
        });
        // Let waiter i take its ticket before the next one arrives.
        std::this_thread::sleep_for(50ms);
    }
    mutex.unlock();
    for (auto& t : waiters) t.join();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

} // namespace
} // namespace quillmar::shell
