#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>

#include "printing/print_commands.h"
#include "shell/task_runtime.h"

namespace quillmar::printing::testing {

struct Answer {
    bool ok = false;
    std::string payload;
};

// Makes one print command's call as the dispatcher does, on the calling
// thread with real tasks, and waits for the answer its task gives.
inline Answer awaited_answer(const std::function<void(shell::ReplyHandle, shell::TaskSpawner&)>& call) {
    auto answered = std::make_shared<std::promise<Answer>>();
    auto future = answered->get_future();
    shell::TaskRuntime tasks;
    call(std::make_shared<shell::CommandReply>(
             [answered](bool ok, std::string payload) { answered->set_value({ok, std::move(payload)}); }),
         tasks);
    return future.get();
}

} // namespace quillmar::printing::testing
