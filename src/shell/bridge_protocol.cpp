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

namespace {

// The page's half, in the page's own script world: the bridge global. It
// holds no key, and takes everything it calls before any page script runs,
// so a page script that replaces a global can neither break nor read a call
// on its way. A call is handed to the bridge's world as a DOM event on the
// top document, which no frame of another origin can reach; a rejection
// carries the host's plain message text. Callbacks are page functions the
// host calls later by number: event listeners and channels.
std::string page_world_script() {
    return "(function () {\n"
           "  'use strict';\n"
           "  var apply = Reflect.apply, stringify = JSON.stringify, parse = JSON.parse, toText = String;\n"
           "  var create = Object.create, freeze = Object.freeze, defineProperty = Object.defineProperty;\n"
           "  var PromiseOf = Promise, CustomEventOf = CustomEvent, ArrayBufferOf = ArrayBuffer;\n"
           "  var isView = ArrayBuffer.isView;\n"
           "  var dispatch = EventTarget.prototype.dispatchEvent, listen = EventTarget.prototype.addEventListener;\n"
           "  var detailOf = Object.getOwnPropertyDescriptor(CustomEvent.prototype, 'detail').get;\n"
           "  var doc = document;\n"
           "  var pending = create(null), callbacks = create(null);\n"
           "  var nextCall = 1, nextCallback = 1;\n"
           "  apply(listen, doc, ['" + std::string(kReplyEvent) + "', function (event) {\n"
           "    var answer = parse(apply(detailOf, event, []));\n"
           "    var call = pending[answer.id];\n"
           "    if (!call) return;\n"
           "    delete pending[answer.id];\n"
           "    var envelope = parse(answer.reply);\n"
           "    if (envelope.ok) call.resolve(envelope.value); else call.reject(envelope.error);\n"
           "  }]);\n"
           "  function invoke(cmd, args) {\n"
           "    return new PromiseOf(function (resolve, reject) {\n"
           "      var id = nextCall++;\n"
           "      var message = { id: id, cmd: toText(cmd) };\n"
           "      if (args instanceof ArrayBufferOf || isView(args)) message.bytes = true;\n"
           "      else message.args = args === undefined ? {} : args;\n"
           "      var text;\n"
           "      try { text = stringify(message); } catch (e) { reject(toText(e)); return; }\n"
           "      var call = create(null);\n"
           "      call.resolve = resolve;\n"
           "      call.reject = reject;\n"
           "      pending[id] = call;\n"
           "      apply(dispatch, doc, [new CustomEventOf('" + std::string(kCallEvent) + "', { detail: text })]);\n"
           "    });\n"
           "  }\n"
           "  function transformCallback(fn, once) {\n"
           "    var id = nextCallback++;\n"
           "    callbacks[id] = function (data) { if (once) delete callbacks[id]; return fn(data); };\n"
           "    return id;\n"
           "  }\n"
           "  function unregisterCallback(id) { delete callbacks[id]; }\n"
           "  function runCallback(id, data) {\n"
           "    var fn = callbacks[id];\n"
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
           "  defineProperty(window, '" + std::string(kBridgeGlobal) + "', {\n"
           "    value: freeze({ invoke: invoke, transformCallback: transformCallback,\n"
           "      unregisterCallback: unregisterCallback, runCallback: runCallback }),\n"
           "    writable: false, enumerable: false, configurable: false\n"
           "  });\n"
           "})();\n";
}

// The bridge's half, in a script world of its own that no page script and
// no other frame can enter: the key and the message handler live only here.
// It adds the key to each call of the page's half and hands back the reply.
std::string bridge_world_script(std::string_view key) {
    const std::string quoted_key = json_text::write_compact(nlohmann::json(std::string(key)));
    return "(function () {\n"
           "  'use strict';\n"
           "  var channel = window.webkit.messageHandlers." + std::string(kBridgeHandler) + ";\n"
           "  var key = " + quoted_key + ";\n"
           "  document.addEventListener('" + std::string(kCallEvent) + "', function (event) {\n"
           "    var call;\n"
           "    try { call = JSON.parse(event.detail); } catch (e) { return; }\n"
           "    if (call === null || typeof call !== 'object') return;\n"
           "    var message = { key: key, cmd: call.cmd };\n"
           "    if (call.bytes === true) message.bytes = true; else message.args = call.args;\n"
           "    function answer(reply) {\n"
           "      var detail = JSON.stringify({ id: call.id, reply: reply });\n"
           "      document.dispatchEvent(new CustomEvent('" + std::string(kReplyEvent) + "', { detail: detail }));\n"
           "    }\n"
           "    channel.postMessage(JSON.stringify(message)).then(answer, function (error) {\n"
           "      answer(JSON.stringify({ ok: false, error: String(error) }));\n"
           "    });\n"
           "  });\n"
           "})();\n";
}

} // namespace

BridgeScripts bridge_scripts(std::string_view key) { return {page_world_script(), bridge_world_script(key)}; }

std::string page_callback_script(std::uint32_t callback, const nlohmann::json& data) {
    return "window." + std::string(kBridgeGlobal) + ".runCallback(" + std::to_string(callback) + ", " +
           json_text::write_compact(data) + ");";
}

Result<BridgeMessage> parse_bridge_message(std::string_view text) {
    auto parsed = json_text::parse(text);
    if (!parsed || !parsed->is_object()) return make_error(std::string(kInvalidMessage));
    nlohmann::json& message = *parsed;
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
        out.args.object = std::move(*args);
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
