#include "platform/linux/shell/bridge_channel.h"

#include "context/application_origin.h"

#include <memory>

#include "common/panic.h"
#include "shell/bridge_protocol.h"

namespace quillmar::platform::linux_shell {
namespace {

struct Channel {
    const BridgeReceiver* receiver;
    const MainThreadPoster* poster;
};

// The native reply of one call and the script context its value is made in.
class PendingReply {
public:
    PendingReply(WebKitScriptMessageReply* reply, JSCContext* context)
        : reply_(webkit_script_message_reply_ref(reply)), context_(JSC_CONTEXT(g_object_ref(context))) {}
    PendingReply(const PendingReply&) = delete;
    PendingReply& operator=(const PendingReply&) = delete;
    // A print task may drop the last reference on its worker; WebKit's
    // objects are released on the main thread.
    ~PendingReply() {
        auto* natives = new std::pair<WebKitScriptMessageReply*, JSCContext*>(reply_, context_);
        auto release = [](gpointer data) -> gboolean {
            auto* owned = static_cast<std::pair<WebKitScriptMessageReply*, JSCContext*>*>(data);
            webkit_script_message_reply_unref(owned->first);
            g_object_unref(owned->second);
            delete owned;
            return G_SOURCE_REMOVE;
        };
        if (g_main_context_is_owner(g_main_context_default())) {
            release(natives);
        } else {
            g_idle_add(release, natives);
        }
    }

    void answer(const std::string& envelope) {
        JSCValue* value = jsc_value_new_string(context_, envelope.c_str());
        webkit_script_message_reply_return_value(reply_, value);
        g_object_unref(value);
    }

private:
    WebKitScriptMessageReply* reply_;
    JSCContext* context_;
};

gboolean on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* native_reply,
                    gpointer user_data) {
    const auto& channel = *static_cast<const Channel*>(user_data);
    auto reply = std::make_shared<PendingReply>(native_reply, jsc_value_get_context(value));
    const MainThreadPoster* poster = channel.poster;
    auto sink = [reply, poster](bool ok, std::string payload) {
        std::string envelope = shell::reply_envelope(ok, payload);
        if (g_main_context_is_owner(g_main_context_default())) return reply->answer(envelope);
        (*poster)([reply, envelope = std::move(envelope)] { reply->answer(envelope); });
    };
    std::string text;
    if (jsc_value_is_string(value)) {
        char* raw = jsc_value_to_string(value);
        text = raw;
        g_free(raw);
    }
    // A synchronous command runs inside this callback: a panic cannot pass it.
    abort_on_panic([&] { (*channel.receiver)(text, sink); });
    return TRUE;
}

} // namespace

void install_bridge_channel(WebKitUserContentManager* manager, const shell::BridgeScripts& scripts,
                            const BridgeReceiver* receiver, const MainThreadPoster* poster) {
    // Only the top frame of the application's own documents gets the bridge
    // and its per-start key: neither a page elsewhere nor a frame inside
    // ever sees them.
    const std::string own_pages = std::string(context::kApplicationOrigin) + "/*";
    const gchar* const allow_list[] = {own_pages.c_str(), nullptr};
    const std::string world(shell::kBridgeWorld);
    WebKitUserScript* user_scripts[] = {
        webkit_user_script_new(scripts.page_world.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow_list, nullptr),
        webkit_user_script_new_for_world(scripts.bridge_world.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                         WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, world.c_str(), allow_list,
                                         nullptr),
    };
    for (WebKitUserScript* user_script : user_scripts) {
        webkit_user_content_manager_add_script(manager, user_script);
        webkit_user_script_unref(user_script);
    }

    // WebKitGTK does not tell which frame posted a message. The handler
    // exists only in the bridge's world, which runs nothing but the bridge
    // script of the top frame: whatever arrives here came from there.
    const std::string handler(shell::kBridgeHandler);
    webkit_user_content_manager_register_script_message_handler_with_reply(manager, handler.c_str(), world.c_str());
    const std::string signal = "script-message-with-reply-received::" + handler;
    g_signal_connect_data(manager, signal.c_str(), G_CALLBACK(on_message), new Channel{receiver, poster},
                          [](gpointer data, GClosure*) { delete static_cast<Channel*>(data); },
                          GConnectFlags(0));
}

} // namespace quillmar::platform::linux_shell
