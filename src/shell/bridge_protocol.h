#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/result.h"
#include "shell/command_call.h"

// The page's side of the command bridge and the messages it exchanges with
// the host. A page call is one JSON text {key, cmd, args} (or {key, cmd,
// bytes: true} for a raw byte payload); the reply is the envelope
// {ok: true, value} or {ok: false, error}.
namespace quillmar::shell {

// The global the page tests for and calls invoke on.
inline constexpr std::string_view kBridgeGlobal = "__QUILLMAR_INTERNALS__";
// The script message handler the bridge posts to, and the script world that
// alone has it.
inline constexpr std::string_view kBridgeHandler = "quillmarIpc";
inline constexpr std::string_view kBridgeWorld = "quillmar-bridge";
// The DOM events on the top document that carry a call from the page's
// world to the bridge's and its reply back.
inline constexpr std::string_view kCallEvent = "quillmar-bridge-call";
inline constexpr std::string_view kReplyEvent = "quillmar-bridge-reply";

inline constexpr std::string_view kInvalidKey = "Invalid bridge key: the call was refused";
inline constexpr std::string_view kInvalidMessage = "Invalid bridge message";
inline constexpr std::string_view kForeignOrigin = "The page is not the application's own: the call was refused";

// 128 random bits as 32 lower-case hex digits, drawn once per start.
std::string draw_bridge_key();

// The two document-start scripts of the bridge, for the top frame of the
// page's own documents only. page_world runs with the page's scripts and
// defines the bridge global: invoke(cmd, args); transformCallback(fn, once)
// -> number and unregisterCallback(number) for page functions the host calls
// later; and runCallback(number, data), through which the host calls them.
// It holds no key. bridge_world runs in the script world kBridgeWorld, the
// only world that has the message handler: it holds this start's key and
// posts each call of page_world with it.
struct BridgeScripts {
    std::string page_world;
    std::string bridge_world;
};
BridgeScripts bridge_scripts(std::string_view key);

// The script that hands data to a page callback.
std::string page_callback_script(std::uint32_t callback, const nlohmann::json& data);

struct BridgeMessage {
    std::string key;
    std::string command;
    CommandArgs args;
};

// Fails with kInvalidMessage for anything but the shape above; the key is
// not checked here (a missing one reads as empty).
Result<BridgeMessage> parse_bridge_message(std::string_view text);

// Compares in constant time.
bool key_matches(std::string_view expected, std::string_view given);

// ok: payload is a JSON text; else the plain failure message.
std::string reply_envelope(bool ok, std::string_view payload);

} // namespace quillmar::shell
