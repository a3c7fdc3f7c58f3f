#pragma once

#include <string>

namespace quillmar::printing {

enum class PrintStatus { printed, unsupported };

// The answer of a print that succeeded.
struct PrintResult {
    PrintStatus status = PrintStatus::printed;
    std::string provider;
};

// Compact JSON, `status` before `provider`.
std::string print_result_json(const PrintResult& result);

} // namespace quillmar::printing
