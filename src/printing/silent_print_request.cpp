/*
 * Builds a print request from the command's arguments: a small reader takes the keys one by one
 * into the fields, using a shell function to fetch each value and, for some keys, a lambda to
 * adjust it. The reader holds the first error, which is looked at once after the last key; a
 * failed reading yields that error and the partly filled request is dropped.
 */
#include "printing/silent_print_request.h"

#include <algorithm>

#include "shell/command_args.h"

namespace quillmar::printing {
namespace {

// Reads the keys one after another; after the first that fails, the later
// ones are not read.
class ArgumentReader {
public:
    explicit ArgumentReader(const shell::CommandArgs& args) : args_(args) {}

    template <typename Field>
    void required(const char* key, Field& field) {
        if (error_) return;
        auto value = shell::require_string(args_, kCommand, key);
        if (!value) {
            error_ = std::move(value).take_error();
            return;
        }
        field = std::move(value).value();
    }

    // Absent or null keeps the field's default; a given value is clamped by `adjust`.
    template <typename Read, typename Field, typename Adjust>
    void optional(Read read, const char* key, Field& field, Adjust adjust) {
        if (error_) return;
        auto value = read(args_, kCommand, key);
        if (!value) {
            error_ = std::move(value).take_error();
            return;
        }
        // The result holds an optional: an empty one leaves the struct's default in place, and
        // that default does not pass through adjust.
        if (value.value()) field = adjust(std::move(*value.value()));
    }

    template <typename Read, typename Field>
    void optional(Read read, const char* key, Field& field) {
        optional(read, key, field, [](auto value) { return value; });
    }

    const std::optional<Error>& error() const { return error_; }

private:
    static constexpr const char* kCommand = "print_silent";
    // Held by reference, so the arguments must outlive the reader.
    const shell::CommandArgs& args_;
    std::optional<Error> error_;
};

// The lambda returns a copy, because the reference std::clamp yields may point at the lambda's own
// parameter. With bounds 1 and 99, 0 becomes 1 and 250 becomes 99.
auto clamp_between(auto low, auto high) {
    return [=](auto value) { return std::clamp<decltype(value)>(value, low, high); };
}

} // namespace

Result<SilentPrintRequest> read_silent_print_request(const shell::CommandArgs& args) {
    SilentPrintRequest request;
    ArgumentReader reader(args);
    reader.required("html", request.html);
    reader.required("operationId", request.operationId);
    // A given name is stored untrimmed, and an empty one still counts as given.
    reader.optional(shell::optional_string, "printerName", request.printerName,
                    [](std::string name) { return std::optional<std::string>(std::move(name)); });
    reader.optional(shell::optional_i32, "copies", request.copies, clamp_between(1, 99));
    reader.optional(shell::optional_string, "printProvider", request.printProvider);
    reader.optional(shell::optional_string, "purpose", request.purpose);
    reader.optional(shell::optional_i32, "dpi", request.dpi, clamp_between(72, 1200));
    reader.optional(shell::optional_number, "printableWidthMm", request.printableWidthMm, clamp_between(10.0, 500.0));
    reader.optional(shell::optional_bool, "escPosCut", request.escPosCut);
    reader.optional(shell::optional_i32, "escPosFeedLines", request.escPosFeedLines, clamp_between(0, 20));
    reader.optional(shell::optional_string, "renderStrategy", request.renderStrategy);
    reader.optional(shell::optional_string, "orientation", request.orientation);
    reader.optional(shell::optional_bool, "measureVariableHeight", request.measureVariableHeight);
    // Bounded below only: -5 becomes 0, and no upper limit is applied.
    reader.optional(shell::optional_number, "minimumHeightMm", request.minimumHeightMm,
                    [](double value) { return std::max(value, 0.0); });
    if (reader.error()) return *reader.error();
    return request;
}

} // namespace quillmar::printing
