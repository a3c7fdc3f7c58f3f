#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace quillmar::testing {

// Every entry that is not a folder below root, as paths relative to it.
inline std::set<std::string> files_under(const std::filesystem::path& root) {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_directory() || entry.is_symlink()) files.insert(entry.path().lexically_relative(root).string());
    }
    return files;
}

} // namespace quillmar::testing
