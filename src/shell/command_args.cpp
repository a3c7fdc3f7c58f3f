/*
 * Turns one named member of a call's JSON arguments into a typed C++ value, or into an error text
 * that names both the key and the command. The lookup separates a bytes payload, which is an
 * error, from an absent key, which is a null pointer. The required readers turn that null into a
 * missing-key error, while the optional readers take it, and a JSON null, as not given. The JSON
 * type is tested after that, so a wrong type and an absent key give different texts. No state is
 * kept between calls.
 */
#include "shell/command_args.h"

#include <cmath>
#include <limits>

namespace quillmar::shell {
namespace {

using nlohmann::json;

// How the JSON reader names the value it found.
std::string describe(const json& value) {
    switch (value.type()) {
    case json::value_t::null:
        return "null";
    case json::value_t::boolean:
        return std::string("boolean `") + (value.get<bool>() ? "true" : "false") + "`";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
        return "integer `" + value.dump() + "`";
    case json::value_t::number_float:
        return "floating point `" + value.dump() + "`";
    case json::value_t::string:
        // dump() keeps the JSON quotes and escapes, so the text abc is described as string "abc".
        return "string " + value.dump();
    case json::value_t::array:
        return "sequence";
    default:
        // Objects land here, as would any JSON kind without a case of its own.
        return "map";
    }
}

Error type_error(std::string_view command, std::string_view key, const json& found, std::string_view expected) {
    return make_error(invalid_args_prefix(command, key) + "invalid type: " + describe(found) + ", expected " +
                      std::string(expected));
}

// The member, nullptr when absent; a bytes payload has no members at all.
Result<const json*> member(const CommandArgs& args, std::string_view command, std::string_view key) {
    if (args.bytes_payload) {
        return make_error(invalid_args_prefix(command, key) + "command " + std::string(command) +
                          " expected a value for key " + std::string(key) + " but the IPC call used a bytes payload");
    }
    // Arguments that are not an object, such as an array, have no keys: the required readers then
    // report a missing key and the optional ones read nullopt.
    if (!args.object.is_object()) return static_cast<const json*>(nullptr);
    auto found = args.object.find(std::string(key));
    // The pointer leads into args.object, so it holds just as long as args lives and is not
    // changed.
    return found == args.object.end() ? nullptr : &*found;
}

Error missing_key(std::string_view command, std::string_view key) {
    return make_error(invalid_args_prefix(command, key) + "command " + std::string(command) +
                      " missing required key " + std::string(key));
}

// Absent and null both read as "not given".
Result<const json*> optional_member(const CommandArgs& args, std::string_view command, std::string_view key) {
    auto found = member(args, command, key);
    // A bytes payload stays an error even for an optional key; it does not count as "not given".
    if (!found) return found;
    const json* value = found.value();
    return (value == nullptr || value->is_null()) ? nullptr : value;
}

} // namespace

std::string invalid_args_prefix(std::string_view command, std::string_view key) {
    return "invalid args `" + std::string(key) + "` for command `" + std::string(command) + "`: ";
}

Result<json> require_value(const CommandArgs& args, std::string_view command, std::string_view key) {
    auto found = TRY(member(args, command, key));
    if (found == nullptr) return missing_key(command, key);
    // Hands out a copy, so the result does not depend on args. A JSON null counts as present:
    // require_string then answers "invalid type: null, expected a string", not a missing key.
    return *found;
}

Result<std::string> require_string(const CommandArgs& args, std::string_view command, std::string_view key) {
    auto value = TRY(require_value(args, command, key));
    if (!value.is_string()) return type_error(command, key, value, "a string");
    return value.get<std::string>();
}

Result<std::uint32_t> require_u32(const CommandArgs& args, std::string_view command, std::string_view key) {
    auto value = TRY(require_value(args, command, key));
    const json& number = value;
    // The JSON parser stores non-negative integers as unsigned, so this one test covers the whole
    // valid range: 4294967295 passes, 4294967296 goes on to the range error below.
    if (number.is_number_unsigned() && number.get<std::uint64_t>() <= std::numeric_limits<std::uint32_t>::max()) {
        return static_cast<std::uint32_t>(number.get<std::uint64_t>());
    }
    // True for signed and unsigned integers alike, so both -1 and 4294967296 are reported as a bad
    // value. A fraction, and even 1.0, is stored as floating point and gets the type error
    // instead.
    if (number.is_number_integer()) {
        return make_error(invalid_args_prefix(command, key) + "invalid value: integer `" + number.dump() +
                          "`, expected u32");
    }
    return type_error(command, key, number, "u32");
}

Result<double> require_f64(const CommandArgs& args, std::string_view command, std::string_view key) {
    auto value = TRY(require_value(args, command, key));
    // Integers pass too: 3 reads as 3.0. Beyond 2^53 an integer may be rounded to the nearest
    // double.
    if (!value.is_number()) return type_error(command, key, value, "f64");
    return value.get<double>();
}

Result<std::optional<std::string>> optional_string(const CommandArgs& args, std::string_view command,
                                                   std::string_view key) {
    auto found = TRY(optional_member(args, command, key));
    if (found == nullptr) return std::optional<std::string>();
    if (!found->is_string()) return type_error(command, key, *found, "a string");
    return std::optional<std::string>(found->get<std::string>());
}

Result<std::optional<std::int32_t>> optional_i32(const CommandArgs& args, std::string_view command,
                                                 std::string_view key) {
    auto found = TRY(optional_member(args, command, key));
    const json* value = found;
    if (value == nullptr) return std::optional<std::int32_t>();
    // Must come before the signed branch, because is_number_integer() is true for unsigned values
    // as well. Read as int64, 18446744073709551615 would turn into -1 and pass the range test.
    if (value->is_number_unsigned()) {
        auto n = value->get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            return make_error(invalid_args_prefix(command, key) + "invalid value: integer `" + value->dump() +
                              "`, expected i32");
        }
        return std::optional<std::int32_t>(static_cast<std::int32_t>(n));
    }
    // Signed storage is left here, which is how the parser keeps negative numbers: -2147483648 is
    // accepted, -2147483649 is refused.
    if (value->is_number_integer()) {
        auto n = value->get<std::int64_t>();
        if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()) {
            return make_error(invalid_args_prefix(command, key) + "invalid value: integer `" + value->dump() +
                              "`, expected i32");
        }
        return std::optional<std::int32_t>(static_cast<std::int32_t>(n));
    }
    return type_error(command, key, *value, "i32");
}

Result<std::optional<double>> optional_number(const CommandArgs& args, std::string_view command,
                                              std::string_view key) {
    auto found = TRY(optional_member(args, command, key));
    if (found == nullptr) return std::optional<double>();
    // As in require_f64, an integer is accepted and widened to double.
    if (!found->is_number()) return type_error(command, key, *found, "f64");
    return std::optional<double>(found->get<double>());
}

Result<std::optional<bool>> optional_bool(const CommandArgs& args, std::string_view command,
                                          std::string_view key) {
    auto found = TRY(optional_member(args, command, key));
    if (found == nullptr) return std::optional<bool>();
    if (!found->is_boolean()) return type_error(command, key, *found, "a boolean");
    return std::optional<bool>(found->get<bool>());
}

} // namespace quillmar::shell
