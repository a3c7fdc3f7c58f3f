#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace quillmar::printing {

// Millimetres as logical pixels (96 per inch), rounded up.
double mm_to_px(double mm);

// What the readiness script is filled with.
struct ReadinessInputs {
    double page_height_mm = 0;
    double media_width_mm = 0;
    bool measure_variable_height = false;
    double minimum_height_mm = 0;
    bool driver_form = false;
};

// Run in a freshly loaded print document: waits for its load, fonts,
// images and raster, sets the page rule when the height is measured or the
// driver's form is used, then sets the ready-height marker.
std::string readiness_script(const ReadinessInputs& inputs);

// Reads the ready-height marker; null until the page is ready.
inline constexpr std::string_view kReadinessProbeScript =
    "window.__quillmarPrintReadyHeight == null ? null : window.__quillmarPrintReadyHeight";

// A probe's JSON result: null gives no value, a number its value; anything
// else is a failure.
Result<std::optional<double>> read_probe_answer(std::string_view json_text);

} // namespace quillmar::printing
