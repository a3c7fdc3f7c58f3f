/*
 * Checks the two stages that turn a raster payload into pixels: reading the JSON text into width,
 * height and Base64 data, then decoding that data and matching its size to the dimensions. Both
 * stages are table-driven, and an empty error text in a case means that it must succeed. The
 * rejections compare the full message, so wording, reported offsets and the order of the checks
 * are all part of what is tested.
 */
#include "printing/raster_payload.h"

#include <gtest/gtest.h>

namespace quillmar::printing {
namespace {

struct ReadCase {
    const char* name;
    const char* json;
    std::string error; // empty: reads as 2 x 1 with data "AAAA"
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadRasterPayloadTest : public ::testing::TestWithParam<ReadCase> {};

// Accepted cases must all yield the same payload, so a new one has to describe 2 x 1 with AAAA,
// however it is spelled.
TEST_P(ReadRasterPayloadTest, ReadsStrictly) {
    const auto& c = GetParam();
    auto read = read_raster_payload(c.json);
    if (c.error.empty()) {
        ASSERT_TRUE(read.ok()) << read.error();
        EXPECT_EQ(read.value().width, 2u);
        EXPECT_EQ(read.value().height, 1u);
        EXPECT_EQ(read.value().data, "AAAA");
    } else {
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error(), c.error);
    }
}

// The second case reaches AAAA through the JSON escape for A and carries an unknown dpi member,
// which is skipped. Numbers are strict: 576.0 is refused as a type although it is whole, while -1
// and 4294967296 are integers outside u32 and are refused as values. A repeated field is an error
// even when both values agree.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadRasterPayloadTest,
    ::testing::Values(
        ReadCase{"in_order", R"({"width":2,"height":1,"data":"AAAA"})", ""},
        ReadCase{"any_order_extra_member_blanks", " {\"dpi\":[1],\"data\":\"AA\\u0041A\",\"height\":1,\"width\":2}\n", ""},
        ReadCase{"whole_float", R"({"width":576.0,"height":1,"data":""})",
                 "invalid type for `width`: 576.0, expected u32 in struct RasterPayload"},
        ReadCase{"negative", R"({"width":2,"height":-1,"data":""})",
                 "invalid value for `height`: -1, expected u32 in struct RasterPayload"},
        ReadCase{"beyond_u32", R"({"width":4294967296,"height":1,"data":""})",
                 "invalid value for `width`: 4294967296, expected u32 in struct RasterPayload"},
        ReadCase{"missing_first_in_order", R"({"data":"","height":1})", "missing field `width` in struct RasterPayload"},
        ReadCase{"repeated", R"({"width":2,"width":2,"height":1,"data":""})",
                 "duplicate field `width` in struct RasterPayload"},
        ReadCase{"data_not_string", R"({"width":2,"height":1,"data":5})",
                 "invalid type for `data`: 5, expected a string in struct RasterPayload"},
        ReadCase{"not_object", "null", "invalid type: null, expected struct RasterPayload"},
        ReadCase{"trailing_text", R"({"width":2,"height":1,"data":""} x)", "invalid JSON, expected struct RasterPayload"}),
    [](const auto& info) { return std::string(info.param.name); });

struct DecodeCase {
    const char* name;
    std::uint32_t width;
    std::uint32_t height;
    std::string data;
    std::string error; // empty: decodes
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class DecodeRasterPayloadTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeRasterPayloadTest, DecodesCanonicalBase64OfTheRightSize) {
    const auto& c = GetParam();
    auto decoded = decode_raster_payload({c.width, c.height, c.data});
    if (c.error.empty()) {
        ASSERT_TRUE(decoded.ok()) << decoded.error();
        // Widened before multiplying, because the product of two 32-bit values could wrap.
        EXPECT_EQ(decoded.value().rgba.size(), std::size_t{c.width} * c.height * 4);
    } else {
        ASSERT_FALSE(decoded.ok());
        EXPECT_EQ(decoded.error(), c.error);
    }
}

// Base64 is checked before the dimensions, so a lone A at 0 x 0 reports its length. Bytes in
// messages are character codes, with offsets from zero: 45 is the hyphen at offset 2. In AAAAAB==
// the final B carries bits that belong to no output byte, so it is refused as non-canonical.
// Squaring 4294967295 still fits 64 bits but multiplying by 4 does not, so the size comparison
// must survive that overflow.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeRasterPayloadTest,
    ::testing::Values(
        DecodeCase{"one_pixel", 1, 1, "/wAA/w==", ""},
        DecodeCase{"two_pixels", 2, 1, "AAAAAP////8=", ""},
        DecodeCase{"empty_data", 1, 1, "", "Invalid print raster dimensions: 1x1 contains 0 bytes"},
        DecodeCase{"three_bytes", 1, 1, "AAAA", "Invalid print raster dimensions: 1x1 contains 3 bytes"},
        DecodeCase{"zero_width", 0, 1, "AAAAAA==", "Invalid print raster dimensions: 0x1 contains 4 bytes"},
        DecodeCase{"product_beyond_64_bits", 4294967295u, 4294967295u, "AAAAAA==",
                   "Invalid print raster dimensions: 4294967295x4294967295 contains 4 bytes"},
        DecodeCase{"missing_padding", 1, 1, "AAAAAA", "Decode print raster: Invalid padding."},
        DecodeCase{"line_break", 1, 1, "AAAA\nAA==", "Decode print raster: Invalid byte 10, offset 4."},
        DecodeCase{"outside_alphabet", 1, 1, "AA-AAA==", "Decode print raster: Invalid byte 45, offset 2."},
        DecodeCase{"single_symbol_group", 1, 1, "AAAAA", "Decode print raster: Invalid input length 5."},
        DecodeCase{"low_bits_set", 1, 1, "AAAAAB==", "Decode print raster: Invalid last symbol 66, offset 5."},
        DecodeCase{"padding_inside", 1, 1, "AA==AAAA", "Decode print raster: Invalid byte 65, offset 4."},
        DecodeCase{"broken_base64_before_dimensions", 0, 0, "A", "Decode print raster: Invalid input length 1."}),
    [](const auto& info) { return std::string(info.param.name); });

// The table above registers under Cases/DecodeRasterPayloadTest, so this plain test can share the
// suite name without a clash.
TEST(DecodeRasterPayloadTest, RefusesDataBeyondTheRasterLimitBeforeDecoding) {
    // 268435456 / 3 x 4 + 8 gives 357913948 characters, a multiple of four that would decode to
    // 268435461 bytes, five over the limit. The text is otherwise valid Base64, so only the length
    // check can produce this error.
    RasterPayload huge{1, 1, std::string(kMaxRasterBytes / 3 * 4 + 8, 'A')};
    auto decoded = decode_raster_payload(huge);
    ASSERT_FALSE(decoded.ok());
    EXPECT_EQ(decoded.error(), "Decode print raster: " + std::to_string(huge.data.size()) +
                                   " characters of Base64 exceed the raster limit of 268435456 bytes");
}

} // namespace
} // namespace quillmar::printing
