#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/result.h"
#include "shell/command_call.h"

namespace quillmar::printing {

// One print as the page asked for it, defaults filled in and numbers
// clamped. Fields carry the names of the print_silent keys, in the order
// they are read.
struct SilentPrintRequest {
    std::string html;
    std::string operationId;
    std::optional<std::string> printerName;
    std::int32_t copies = 1;
    std::string printProvider = "webview2";
    std::string purpose = "receipt";
    std::int32_t dpi = 203;
    double printableWidthMm = 72.0;
    bool escPosCut = true;
    std::int32_t escPosFeedLines = 4;
    std::string renderStrategy = "exact-media";
    std::string orientation = "portrait";
    bool measureVariableHeight = false;
    double minimumHeightMm = 0.0;
};

// Reads the print_silent arguments key by key; the first unreadable key
// ends the reading with the framework's argument error.
Result<SilentPrintRequest> read_silent_print_request(const shell::CommandArgs& args);

} // namespace quillmar::printing
