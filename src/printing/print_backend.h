#pragma once

#include <string>

#include "common/result.h"
#include "printing/print_result.h"
#include "printing/silent_print_request.h"

namespace quillmar::printing {

// The platform's printing. A print task runs on a thread of its own, so
// `print` simply blocks until the print has ended.
class PrintBackend {
public:
    virtual ~PrintBackend() = default;
    virtual std::string platform_name() const = 0;
    virtual Result<PrintResult> print(SilentPrintRequest request) = 0;
};

} // namespace quillmar::printing
