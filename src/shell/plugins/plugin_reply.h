/*
 * Turns a handler's outcome into its answer: a JSON value goes out as compact text, a failure as a
 * rejection.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "common/json_text.h"
#include "common/result.h"
#include "shell/command_call.h"

namespace quillmar::shell {

inline void resolve_json(const ReplyHandle& reply, const nlohmann::json& value) {
    reply->resolve(json_text::write_compact(value));
}

// null on success, else the failure's message.
inline void answer_void(const ReplyHandle& reply, const Result<void>& done) {
    // nullptr converts to a JSON null.
    if (done) return resolve_json(reply, nullptr);
    reply->reject(done.error());
}

} // namespace quillmar::shell
