/*
 * Writes a print's result as the JSON reply, using ordered_json because it keeps keys in the order
 * they are added.
 */
#include "printing/print_result.h"

#include <nlohmann/json.hpp>

#include "common/json_text.h"

namespace quillmar::printing {

std::string print_result_json(const PrintResult& result) {
    nlohmann::ordered_json reply;
    reply["status"] = result.status == PrintStatus::printed ? "printed" : "unsupported";
    reply["provider"] = result.provider;
    return json_text::write_ordered(reply);
}

} // namespace quillmar::printing
