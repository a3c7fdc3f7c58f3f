#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace quillmar::printing {

// Millimetres as logical pixels (96 per inch), rounded up.
double mm_to_px(double mm);

// The text made safe inside a script template literal: backslashes, then
// backticks, then "${" are escaped, in that order.
std::string escape_template_literal(std::string_view text);

// What the readiness script is filled with.
struct ReadinessInputs {
    double page_height_mm = 0;
    double media_width_mm = 0;
    bool measure_variable_height = false;
    double minimum_height_mm = 0;
    bool driver_form = false;
};

// Resets the ready-height marker, writes the document into the web view and
// runs the readiness script, as one evaluation.
std::string injection_script(std::string_view html, const ReadinessInputs& inputs);

// Reads the ready-height marker; null until the page is ready.
inline constexpr std::string_view kReadinessProbeScript =
    "window.__quillmarPrintReadyHeight == null ? null : window.__quillmarPrintReadyHeight";

// A probe's JSON result: null gives no value, a number its value; anything
// else is a failure.
Result<std::optional<double>> read_probe_answer(std::string_view json_text);

} // namespace quillmar::printing
