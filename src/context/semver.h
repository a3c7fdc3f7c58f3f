#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace quillmar::context {

// A semantic version: MAJOR.MINOR.PATCH, optionally "-" and dot-separated
// pre-release identifiers, optionally "+" and build metadata.
class SemVer {
public:
    static Result<SemVer> parse(std::string_view text);

    std::uint64_t major() const { return major_; }
    std::uint64_t minor() const { return minor_; }
    std::uint64_t patch() const { return patch_; }
    const std::vector<std::string>& pre_release() const { return pre_release_; }
    const std::string& build() const { return build_; }

    std::string to_string() const;

    // Precedence: numbers first, then a version with a pre-release part
    // comes before the same version without one. Build metadata is ignored,
    // so two versions differing only there are equivalent.
    std::weak_ordering operator<=>(const SemVer& other) const;
    bool operator==(const SemVer& other) const { return (*this <=> other) == 0; }

private:
    std::uint64_t major_ = 0;
    std::uint64_t minor_ = 0;
    std::uint64_t patch_ = 0;
    std::vector<std::string> pre_release_;
    std::string build_;
};

} // namespace quillmar::context
