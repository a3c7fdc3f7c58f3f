#include "shell/bridge_protocol.h"

#include <sodium.h>

#include "common/json_text.h"
#include "common/panic.h"

namespace quillmar::shell {

std::string draw_bridge_key() {
    if (sodium_init() < 0) panic("libsodium could not be initialised");
    unsigned char bits[16];
    randombytes_buf(bits, sizeof bits);
    char hex[sizeof bits * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, bits, sizeof bits);
    return hex;
}

std::string bridge_script(std::string_view key) {
    const std::string quoted_key = json_text::write_compact(nlohmann::json(std::string(key)));
    // The handler is captured before any page script runs, and the global
    // cannot be replaced. A rejection carries the host's plain message text.
    // Callbacks are page functions the host calls later by number: event
    // listeners and channels.
    return "(function () {\n"
           "  'use strict';\n"
           "  var channel = window.webkit.messageHandlers." + std::string(kBridgeHandler) + ";\n"
           "  var post = channel.postMessage.bind(channel);\n"
           "  var key = " + quoted_key + ";\n"
           "  var callbacks = new Map();\n"
           "  var nextCallback = 1;\n"
           "  function invoke(cmd, args) {\n"
           "    var message = { key: key, cmd: String(cmd) };\n"
           "    if (args instanceof ArrayBuffer || ArrayBuffer.isView(args)) message.bytes = true;\n"
           "    else message.args = args === undefined ? {} : args;\n"
           "    var text;\n"
           "    try { text = JSON.stringify(message); } catch (e) { return Promise.reject(String(e)); }\n"
           "    return post(text).then(function (reply) {\n"
           "      var envelope = JSON.parse(reply);\n"
           "      if (envelope.ok) return envelope.value;\n"
           "      throw envelope.error;\n"
           "    });\n"
           "  }\n"
           "  function transformCallback(fn, once) {\n"
           "    var id = nextCallback++;\n"
           "    callbacks.set(id, function (data) { if (once) callbacks.delete(id); return fn(data); });\n"
           "    return id;\n"
           "  }\n"
           "  function unregisterCallback(id) { callbacks.delete(id); }\n"
           "  function runCallback(id, data) {\n"
           "    var fn = callbacks.get(id);\n"
           "    if (fn) fn(data);\n"
           "  }\n"
           // A link that would open a new window opens nothing; a Ctrl- or
           // Shift-click on a web, mail or telephone link asks the host to
           // open it in the system's browser, which the open-URL scope
           // allows only for the update site's download paths.
           "  var external = ['http:', 'https:', 'mailto:', 'tel:'];\n"
           "  window.addEventListener('click', function (event) {\n"
           "    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;\n"
           "    var link = event.target && event.target.closest ? event.target.closest('a[href]') : null;\n"
           "    if (!link) return;\n"
           "    var blank = link.target === '_blank';\n"
           "    if (!blank && !event.ctrlKey && !event.shiftKey) return;\n"
           "    event.preventDefault();\n"
           "    if (blank || external.indexOf(new URL(link.href, document.baseURI).protocol) < 0) return;\n"
           "    invoke('plugin:opener|open_url', { url: link.href }).catch(function () {});\n"
           "  });\n"
           "  Object.defineProperty(window, '" + std::string(kBridgeGlobal) + "', {\n"
           "    value: Object.freeze({ invoke: invoke, transformCallback: transformCallback,\n"
           "      unregisterCallback: unregisterCallback, runCallback: runCallback }),\n"
           "    writable: false, enumerable: false, configurable: false\n"
           "  });\n"
           "})();\n";
}

std::string page_callback_script(std::uint32_t callback, const nlohmann::json& data) {
    return "window." + std::string(kBridgeGlobal) + ".runCallback(" + std::to_string(callback) + ", " +
           json_text::write_compact(data) + ");";
}

Result<BridgeMessage> parse_bridge_message(std::string_view text) {
    auto parsed = json_text::parse(text);
    if (!parsed || !parsed->is_object()) return make_error(std::string(kInvalidMessage));
    const nlohmann::json& message = *parsed;
    auto key = message.find("key");
    auto command = message.find("cmd");
    if (command == message.end() || !command->is_string()) return make_error(std::string(kInvalidMessage));
    BridgeMessage out;
    // A missing key reads as empty, which no start's key matches.
    if (key != message.end() && key->is_string()) out.key = key->get<std::string>();
    out.command = command->get<std::string>();
    auto bytes = message.find("bytes");
    auto args = message.find("args");
    if (bytes != message.end() && *bytes == true) {
        out.args.bytes_payload = true;
    } else if (args != message.end()) {
        out.args.object = *args;
    }
    return out;
}

bool key_matches(std::string_view expected, std::string_view given) {
    return expected.size() == given.size() && sodium_memcmp(expected.data(), given.data(), expected.size()) == 0;
}

std::string reply_envelope(bool ok, std::string_view payload) {
    if (ok) return "{\"ok\":true,\"value\":" + std::string(payload) + "}";
    return "{\"ok\":false,\"error\":" + json_text::write_compact(nlohmann::json(std::string(payload))) + "}";
}

} // namespace quillmar::shell
