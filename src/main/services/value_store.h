#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

// The page's durable key-value storage: one file per key.
namespace quillmar::value_store {

// ASCII letters, digits and "-" pass; every other code point becomes "_".
std::string sanitize_storage_key(std::string_view key);

// The value file of a key, with its folder created.
Result<std::filesystem::path> storage_path(std::string_view key);

// The stored text, or nullopt when the key has no value.
Result<std::optional<std::string>> get(std::string_view key);
Result<void> set(std::string_view key, std::string_view value);
Result<void> remove(std::string_view key);

} // namespace quillmar::value_store
