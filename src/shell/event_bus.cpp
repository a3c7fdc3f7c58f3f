/*
 * Keeps one flat list of listeners in order of registration and turns an emitted event into one
 * script per matching listener, passed to the deliver function. Registration, removal and lookup
 * match on the window label, so equal event names in different windows stay apart.
 */
#include "shell/event_bus.h"

#include <algorithm>

#include "common/json_text.h"
#include "shell/bridge_protocol.h"

namespace quillmar::shell {

std::uint32_t EventBus::listen(const std::string& window_label, const std::string& event, std::uint32_t callback) {
    const std::uint32_t id = next_id_++;
    listeners_.push_back(Listener{window_label, event, id, callback});
    return id;
}

void EventBus::unlisten(const std::string& window_label, const std::string& event, std::uint32_t id) {
    // Id, event and window must all match, so one window cannot remove another's listener; an
    // unknown id changes nothing.
    std::erase_if(listeners_, [&](const Listener& listener) {
        return listener.id == id && listener.event == event && listener.window_label == window_label;
    });
}

void EventBus::forget_window(std::string_view window_label) {
    std::erase_if(listeners_, [&](const Listener& listener) { return listener.window_label == window_label; });
}

bool EventBus::has_listener(std::string_view window_label, std::string_view event) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& listener) {
        return listener.window_label == window_label && listener.event == event;
    });
}

void EventBus::emit(std::string_view event, const nlohmann::json& payload,
                    const std::optional<std::string>& target) const {
    // Delivery may run page code that listens again: walk a copy.
    const std::vector<Listener> listeners = listeners_;
    // A listener added during delivery does not hear this event, while one removed during it is
    // still called, since the copy is not refreshed.
    for (const Listener& listener : listeners) {
        // Without a target every window's listeners of the event pass; with one, its label must
        // match exactly.
        if (listener.event != event || (target && listener.window_label != *target)) continue;
        const nlohmann::json message = {{"event", listener.event}, {"id", listener.id}, {"payload", payload}};
        deliver_(listener.window_label, page_callback_script(listener.callback, message));
    }
}

bool is_valid_event_name(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '/' ||
               c == ':' || c == '_';
    });
}

} // namespace quillmar::shell
