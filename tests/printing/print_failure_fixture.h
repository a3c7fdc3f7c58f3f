#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace quillmar::printing::testing {

// The failure texts the page classifies (contract/print-failures.json): every
// text the host's printing fails with must be one of them, so the two sides
// cannot drift apart.
inline bool listed_print_failure(const std::string& text) {
    static const nlohmann::json fixture = [] {
        std::ifstream file(QUILLMAR_PRINT_FAILURES);
        return nlohmann::json::parse(file);
    }();
    for (const auto& entry : fixture.at("failures")) {
        const auto known = entry.at("text").get<std::string>();
        if (entry.at("match") == "exact" ? text == known : text.starts_with(known)) return true;
    }
    return false;
}

} // namespace quillmar::printing::testing
