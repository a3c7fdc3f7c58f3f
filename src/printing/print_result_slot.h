#pragma once

#include <chrono>
#include <memory>
#include <utility>

#include "common/result.h"
#include "shell/task_runtime.h"

namespace quillmar::printing {

// The holder through which main-thread work answers a waiting print step.
// Every reference is shared by whoever may report; the first report wins
// and later ones are dropped. When the last reference goes without a
// report, the waiting step sees the channel closed.
template <typename T>
class PrintResultSlot {
public:
    using Channel = shell::OneShot<Result<T>>;

    ~PrintResultSlot() { channel_->close(); }

    void report(Result<T> result) { channel_->send(std::move(result)); }

    // The slot and the receiving end that the waiting step keeps.
    static std::pair<std::shared_ptr<PrintResultSlot>, std::shared_ptr<Channel>> create() {
        auto channel = std::make_shared<Channel>();
        return {std::shared_ptr<PrintResultSlot>(new PrintResultSlot(channel)), channel};
    }

private:
    explicit PrintResultSlot(std::shared_ptr<Channel> channel) : channel_(std::move(channel)) {}
    std::shared_ptr<Channel> channel_;
};

enum class WaitOutcome { ready, closed, timed_out };

// Waits for the slot's result; one already there is taken even at the limit.
template <typename T>
WaitOutcome wait_for_print_result(typename PrintResultSlot<T>::Channel& channel, std::chrono::milliseconds limit,
                                  Result<T>& out) {
    using Status = typename PrintResultSlot<T>::Channel::Status;
    switch (channel.wait_for(limit, out)) {
    case Status::ready:
        return WaitOutcome::ready;
    case Status::closed:
        return WaitOutcome::closed;
    case Status::timed_out:
        break;
    }
    return WaitOutcome::timed_out;
}

} // namespace quillmar::printing
