#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace quillmar::shell {

// A call's arguments: a JSON object, or a raw byte payload (which our
// commands cannot read).
struct CommandArgs {
    nlohmann::json object = nlohmann::json::object();
    bool bytes_payload = false;
};

// Takes exactly one answer for one call: the first answer is delivered, any
// later one is dropped. Safe to answer from any thread.
class CommandReply {
public:
    // ok: payload is a JSON text; not ok: payload is the failure message.
    using Sink = std::function<void(bool ok, std::string payload)>;

    explicit CommandReply(Sink sink) : sink_(std::move(sink)) {}

    void resolve(std::string json_text) { answer(true, std::move(json_text)); }
    void reject(std::string message) { answer(false, std::move(message)); }
    bool answered() const { return answered_.load(); }

private:
    void answer(bool ok, std::string payload) {
        if (answered_.exchange(true)) return;
        sink_(ok, std::move(payload));
    }

    std::atomic<bool> answered_{false};
    Sink sink_;
};

using ReplyHandle = std::shared_ptr<CommandReply>;

struct CommandCall {
    std::string name;
    CommandArgs args;
    ReplyHandle reply;
};

} // namespace quillmar::shell
