/*
 * Writes the script that prepares a print document, and reads back the height the script reports.
 * The script leaves its result in a window property, the probe script fetches that as JSON, and
 * read_probe_answer turns it into a value. An exception inside the script sets the property to
 * null, which the probe cannot tell from a page that is still getting ready.
 */
#include "printing/print_document.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace quillmar::printing {
namespace {

// The shortest decimal that reads back as the same value, never with an
// exponent: 297 for 297.0.
std::string js_number(double value) {
    char buffer[512];
    // Fixed notation of a double stays below 512 characters even for the largest and smallest
    // values, so the error code is not looked at.
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr;
    return std::string(buffer, end);
}

const char* js_bool(bool value) { return value ? "true" : "false"; }

// The page rule the readiness script sets, as one script statement.
std::string page_rule_statement(const ReadinessInputs& inputs) {
    if (inputs.driver_form) return R"(style.textContent = "@page { size: auto; margin: 0 !important; }";)";
    // heightMm stays a script variable, because a measured height is known only when the script
    // runs. For a width of 80 the C++ side writes just the 80.
    return "style.textContent = \"@page { size: \" + " + js_number(inputs.media_width_mm) +
           " + \"mm \" + heightMm + \"mm; margin: 0 !important; }\";";
}

} // namespace

// The waits come before the measuring because late fonts and images change the height. The marker
// is set last, so a height that can be read means the page rule is already in place. Only an exact
// false in __quillmarRasterReady holds the script back; a page that never sets it goes straight
// on.
std::string readiness_script(const ReadinessInputs& inputs) {
    const std::string measure = js_bool(inputs.measure_variable_height);
    // A measured height is converted from pixels, rounded up and given 2 mm more: 400 px is 105.8
    // mm, so 106, then 108. A minimum of 120 would win over that. Without measuring,
    // page_height_mm is reported unchanged. The style element is looked up by its id first, so a
    // second run changes it and adds no other.
    return R"(
(async () => {
  const delay = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  const bounded = (promise, ms) => Promise.race([promise, delay(ms)]);
  try {
    if (document.readyState !== "complete") {
      await bounded(new Promise((resolve) => window.addEventListener("load", resolve, { once: true })), 1500);
    }
    if (document.fonts && document.fonts.ready) await bounded(document.fonts.ready, 1500);
    const pending = Array.from(document.images).filter((image) => !image.complete);
    if (pending.length > 0) {
      await bounded(Promise.all(pending.map((image) => new Promise((resolve) => {
        image.addEventListener("load", resolve, { once: true });
        image.addEventListener("error", resolve, { once: true });
      }))), 1500);
    }
    const rasterDeadline = Date.now() + 2500;
    while (window.__quillmarRasterReady === false && Date.now() < rasterDeadline) await delay(10);
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    let heightMm = )" + js_number(inputs.page_height_mm) + R"(;
    if ()" + measure + R"() {
      const bodyHeight = document.body ? document.body.scrollHeight : 0;
      const rootHeight = document.documentElement ? document.documentElement.scrollHeight : 0;
      heightMm = Math.max(Math.ceil(Math.max(bodyHeight, rootHeight) / (96 / 25.4)) + 2, )" +
           js_number(inputs.minimum_height_mm) + R"();
    }
    if ()" + measure + " || " + js_bool(inputs.driver_form) + R"() {
      let style = document.getElementById("quillmar-native-page-size");
      if (!style) {
        style = document.createElement("style");
        style.id = "quillmar-native-page-size";
        document.head.appendChild(style);
      }
      )" + page_rule_statement(inputs) + R"(
    }
    window.__quillmarPrintReadyHeight = Number(heightMm);
  } catch (error) {
    window.__quillmarPrintReadyHeight = null;
  }
})();)";
}

// 80 mm is 302.4 pixels and gives 303, so the view is not narrower than the page.
double mm_to_px(double mm) { return std::ceil(mm * 96.0 / 25.4); }

Result<std::optional<double>> read_probe_answer(std::string_view json_text) {
    // The false turns exceptions off: malformed text becomes a discarded value, which is neither
    // null nor a number and so ends in the error below.
    auto value = nlohmann::json::parse(json_text.begin(), json_text.end(), nullptr, false);
    if (value.is_null()) return std::optional<double>();
    if (value.is_number()) return std::optional<double>(value.get<double>());
    return make_error("not a ready height: " + std::string(json_text));
}

} // namespace quillmar::printing
