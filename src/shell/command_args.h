#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/result.h"
#include "shell/command_call.h"

// Readers of a call's arguments with the framework's argument-error texts:
// "invalid args `key` for command `name`: " and the detail.
namespace quillmar::shell {

std::string invalid_args_prefix(std::string_view command, std::string_view key);

// Required: present and a JSON string.
Result<std::string> require_string(const CommandArgs& args, std::string_view command, std::string_view key);
// Required: present, any JSON value (null included).
Result<nlohmann::json> require_value(const CommandArgs& args, std::string_view command, std::string_view key);

// Required: a JSON integer from 0 to 2^32 - 1.
Result<std::uint32_t> require_u32(const CommandArgs& args, std::string_view command, std::string_view key);
// Required: any JSON number.
Result<double> require_f64(const CommandArgs& args, std::string_view command, std::string_view key);

// Optional readers: an absent or null key reads as nullopt.
Result<std::optional<std::string>> optional_string(const CommandArgs& args, std::string_view command,
                                                   std::string_view key);
// A JSON integer within the signed 32-bit range; a fraction is a type error.
Result<std::optional<std::int32_t>> optional_i32(const CommandArgs& args, std::string_view command,
                                                 std::string_view key);
Result<std::optional<double>> optional_number(const CommandArgs& args, std::string_view command,
                                              std::string_view key);
Result<std::optional<bool>> optional_bool(const CommandArgs& args, std::string_view command,
                                          std::string_view key);

} // namespace quillmar::shell
