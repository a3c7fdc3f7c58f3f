#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace quillmar::shell {

// Events between the host and the page's listeners. A listener is a page
// callback registered from one window's document; the event reaches it as
// {event, id, payload}. Main thread only.
class EventBus {
public:
    // Evaluates a script in a window's current document.
    using Deliver = std::function<void(const std::string& window_label, const std::string& script)>;

    explicit EventBus(Deliver deliver) : deliver_(std::move(deliver)) {}

    // The listener's id, unique for this start.
    std::uint32_t listen(const std::string& window_label, const std::string& event, std::uint32_t callback);
    void unlisten(const std::string& window_label, const std::string& event, std::uint32_t id);
    // A window's document is gone (reload, navigation, window destroyed): so
    // are its callbacks.
    void forget_window(std::string_view window_label);

    bool has_listener(std::string_view window_label, std::string_view event) const;

    // To the event's listeners in every window, or only in target's.
    void emit(std::string_view event, const nlohmann::json& payload,
              const std::optional<std::string>& target = std::nullopt) const;

private:
    struct Listener {
        std::string window_label;
        std::string event;
        std::uint32_t id;
        std::uint32_t callback;
    };

    Deliver deliver_;
    std::vector<Listener> listeners_;
    std::uint32_t next_id_ = 1;
};

// Event names are made of ASCII letters, digits, "-", "/", ":" and "_".
bool is_valid_event_name(std::string_view name);

} // namespace quillmar::shell
