#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <webkit2/webkit2.h>

#include "shell/bridge_protocol.h"
#include "shell/command_call.h"

namespace quillmar::platform::linux_shell {

// One page message: its text and the sink that answers it exactly once,
// from any thread.
using BridgeReceiver = std::function<void(std::string_view message, shell::CommandReply::Sink sink)>;
// Hands a reply to the main thread; false once the event loop has ended.
using MainThreadPoster = std::function<bool(std::function<void()> work)>;

// Adds the bridge's two scripts (document start, top frame) and the message
// handler with reply, in the bridge's world, to one web view's content
// manager. The receiver runs on the main thread and must outlive the manager.
void install_bridge_channel(WebKitUserContentManager* manager, const shell::BridgeScripts& scripts,
                            const BridgeReceiver* receiver, const MainThreadPoster* poster);

} // namespace quillmar::platform::linux_shell
