#pragma once

#include <chrono>
#include <functional>
#include <string_view>

namespace quillmar::printing {

// Writes one print-stage line: operation id, stage, message and the instant
// the elapsed time counts from. The host's log writer in production.
using PrintStageLog = std::function<void(std::string_view operation_id, std::string_view stage,
                                         std::string_view message, std::chrono::steady_clock::time_point start)>;

} // namespace quillmar::printing
