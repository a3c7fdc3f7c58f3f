/*
 * Turns the JSON text of a captured raster into pixels in two separate steps. read_raster_payload
 * parses the text and takes out the sizes and the Base64 data without comparing them;
 * decode_raster_payload then decodes the data and holds the byte count against the sizes. Both
 * stop at the first fault and return it as an error text, and neither keeps state between calls.
 */
#include "printing/raster_payload.h"

#include <sodium.h>

#include <array>
#include <optional>

#include <nlohmann/json.hpp>

#include "common/json_text.h"

namespace quillmar::printing {
namespace {

using nlohmann::json;

Result<std::uint32_t> read_u32(const json& value, const char* name) {
    if (!value.is_number_integer()) {
        return make_error("invalid type for `" + std::string(name) + "`: " + value.dump() +
                          ", expected u32 in struct RasterPayload");
    }
    // The JSON parser stores an integer as unsigned unless it has a minus sign, so -1 fails here
    // and gets the range message, as 4294967296 does; 1.0 is a float and has already been refused
    // by type.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() <= 0xFFFFFFFFull) {
        return static_cast<std::uint32_t>(value.get<std::uint64_t>());
    }
    return make_error("invalid value for `" + std::string(name) + "`: " + value.dump() +
                      ", expected u32 in struct RasterPayload");
}

// libsodium reports only whether it failed and where it stopped; this names
// the fault at that point.
std::string describe_base64_fault(std::string_view text, bool refused, std::size_t position) {
    auto invalid_byte = [&](std::size_t at) {
        return std::to_string(static_cast<unsigned char>(text[at])) + ", offset " + std::to_string(at) + ".";
    };
    if (!refused) return "Invalid byte " + invalid_byte(position);
    if (position % 4 == 1) return "Invalid input length " + std::to_string(position) + ".";
    if (position < text.size() && text[position] != '=') return "Invalid byte " + invalid_byte(position);
    const std::string_view padding = position % 4 == 2 ? "==" : "=";
    // With the right padding in place, the fault is a last symbol whose spare bits are not zero:
    // in "QR==" the R leaves 0001 over after the first byte, giving "Invalid last symbol 82,
    // offset 1."
    if (text.substr(position) == padding) return "Invalid last symbol " + invalid_byte(position - 1);
    return "Invalid padding.";
}

} // namespace

Result<RasterPayload> read_raster_payload(std::string_view json_text) {
    // The duplicate test needs the members as written, before an object keeps
    // only the last of a repeated name.
    std::array<int, 3> seen{};
    const std::array<const char*, 3> names{"width", "height", "data"};
    std::optional<std::string> repeated;
    json::parser_callback_t watch = [&](int depth, json::parse_event_t event, json& parsed) {
        // Depth 1 is a key of the outermost object; the same name deeper inside a value is not
        // counted.
        if (depth == 1 && event == json::parse_event_t::key) {
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (parsed == names[i] && ++seen[i] == 2 && !repeated) repeated = names[i];
            }
        }
        return true;
    };
    json value = json::parse(json_text.begin(), json_text.end(), watch, false);
    if (value.is_discarded()) return make_error("invalid JSON, expected struct RasterPayload");
    if (!value.is_object()) return make_error("invalid type: " + std::string(value.type_name()) +
                                              ", expected struct RasterPayload");
    if (repeated) return make_error("duplicate field `" + *repeated + "` in struct RasterPayload");
    for (const char* name : names) {
        if (!value.contains(name)) return make_error("missing field `" + std::string(name) + "` in struct RasterPayload");
    }

    RasterPayload payload;
    auto width = read_u32(value["width"], "width");
    if (!width) return std::move(width).take_error();
    auto height = read_u32(value["height"], "height");
    if (!height) return std::move(height).take_error();
    if (!value["data"].is_string()) {
        return make_error("invalid type for `data`: " + value["data"].dump() + ", expected a string in struct RasterPayload");
    }
    payload.width = width.value();
    payload.height = height.value();
    payload.data = value["data"].get<std::string>();
    return payload;
}

Result<PrintRaster> decode_raster_payload(const RasterPayload& payload) {
    const std::string_view text = payload.data;
    // Refuse a text whose bytes could not be a raster we print, before any
    // memory is taken for it.
    if (text.size() / 4 * 3 > kMaxRasterBytes) {
        return make_error("Decode print raster: " + std::to_string(text.size()) +
                          " characters of Base64 exceed the raster limit of " + std::to_string(kMaxRasterBytes) +
                          " bytes");
    }

    PrintRaster raster;
    raster.width = payload.width;
    raster.height = payload.height;
    // Room for the text rounded up to whole groups of four, three bytes each; "QQ==" gets 3 bytes
    // and is cut to the 1 decoded below.
    raster.rgba.resize((text.size() + 3) / 4 * 3);
    std::size_t decoded = 0;
    const char* stopped_at = nullptr;
    const bool refused = sodium_base642bin(raster.rgba.data(), raster.rgba.size(), text.data(), text.size(), nullptr,
                                           &decoded, &stopped_at, sodium_base64_VARIANT_ORIGINAL) != 0;
    const std::size_t position = static_cast<std::size_t>(stopped_at - text.data());
    // Because stopped_at is passed, libsodium does not treat leftover text as a failure, so the
    // stop position must be compared too: "QUFB*" decodes 3 bytes and stops at 4.
    if (refused || position != text.size()) {
        return make_error("Decode print raster: " + describe_base64_fault(text, refused, position));
    }
    raster.rgba.resize(decoded);

    // 128 bits hold the product of any two u32 sizes: 2147483648 x 2147483648 x 4 is 2^64, which
    // would wrap to 0 in 64 bits and match an empty text.
    const unsigned __int128 expected =
        static_cast<unsigned __int128>(payload.width) * payload.height * 4;
    // Zero is tested apart, since a 0x0 raster with empty data would agree with its byte count.
    if (payload.width == 0 || payload.height == 0 || expected != decoded) {
        return make_error("Invalid print raster dimensions: " + std::to_string(payload.width) + "x" +
                          std::to_string(payload.height) + " contains " + std::to_string(decoded) + " bytes");
    }
    return raster;
}

} // namespace quillmar::printing
