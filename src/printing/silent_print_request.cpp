#include "printing/silent_print_request.h"

#include <algorithm>

#include "main/dispatcher/command_args.h"

namespace quillmar::printing {
namespace {

constexpr const char* kCommand = "print_silent";

// Reads one optional key into a field: absent or null keeps the default, a
// given value is clamped by `adjust`.
template <typename Read, typename Field, typename Adjust>
Result<void> read_into(Read read, const dispatch::CommandArgs& args, const char* key, Field& field, Adjust adjust) {
    auto value = read(args, kCommand, key);
    if (!value) return std::move(value).take_error();
    if (value.value()) field = adjust(*value.value());
    return {};
}

template <typename Read, typename Field>
Result<void> read_into(Read read, const dispatch::CommandArgs& args, const char* key, Field& field) {
    return read_into(read, args, key, field, [](auto v) { return v; });
}

auto clamp_between(auto low, auto high) {
    return [=](auto v) { return std::clamp<decltype(v)>(v, low, high); };
}

} // namespace

Result<SilentPrintRequest> read_silent_print_request(const dispatch::CommandArgs& args) {
    SilentPrintRequest request;

    auto html = dispatch::require_string(args, kCommand, "html");
    if (!html) return std::move(html).take_error();
    request.html = std::move(html).value();

    auto operation_id = dispatch::require_string(args, kCommand, "operationId");
    if (!operation_id) return std::move(operation_id).take_error();
    request.operationId = std::move(operation_id).value();

    auto printer_name = dispatch::optional_string(args, kCommand, "printerName");
    if (!printer_name) return std::move(printer_name).take_error();
    request.printerName = std::move(printer_name).value();

    // The remaining keys in the order the page's contract lists them.
    const Result<void> steps[] = {
        read_into(dispatch::optional_i32, args, "copies", request.copies, clamp_between(1, 99)),
        read_into(dispatch::optional_string, args, "printProvider", request.printProvider),
        read_into(dispatch::optional_string, args, "purpose", request.purpose),
        read_into(dispatch::optional_i32, args, "dpi", request.dpi, clamp_between(72, 1200)),
        read_into(dispatch::optional_number, args, "printableWidthMm", request.printableWidthMm,
                  clamp_between(10.0, 500.0)),
        read_into(dispatch::optional_bool, args, "escPosCut", request.escPosCut),
        read_into(dispatch::optional_i32, args, "escPosFeedLines", request.escPosFeedLines, clamp_between(0, 20)),
        read_into(dispatch::optional_string, args, "renderStrategy", request.renderStrategy),
        read_into(dispatch::optional_string, args, "orientation", request.orientation),
        read_into(dispatch::optional_bool, args, "measureVariableHeight", request.measureVariableHeight),
        read_into(dispatch::optional_number, args, "minimumHeightMm", request.minimumHeightMm,
                  [](double v) { return std::max(v, 0.0); }),
    };
    for (const auto& step : steps) {
        if (!step) return make_error(step.error());
    }
    return request;
}

} // namespace quillmar::printing
