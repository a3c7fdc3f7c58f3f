/*
 * Tests the two guards on raster size. One compares a finished raster's dimensions with the bytes
 * it holds, at 4 bytes a pixel; the other takes dimensions alone and caps the memory they would
 * need. Both are given sizes whose product overflows, since a wrapped product could pass for a
 * small raster.
 */
#include "printing/print_raster.h"

#include <gtest/gtest.h>

namespace quillmar::printing {
namespace {

struct RasterCase {
    const char* name;
    std::uint32_t width;
    std::uint32_t height;
    std::size_t bytes;
    std::string error; // empty: printable
};

void PrintTo(const RasterCase& c, std::ostream* os) { *os << c.name; }

class CheckPrintRasterTest : public ::testing::TestWithParam<RasterCase> {};

TEST_P(CheckPrintRasterTest, NeedsAtLeastOnePixelAndExactlyItsBytes) {
    const auto& c = GetParam();
    // The bytes are all zero because the count alone matters, not the colours.
    auto checked = check_print_raster({c.width, c.height, std::vector<std::uint8_t>(c.bytes)});
    if (c.error.empty()) {
        EXPECT_TRUE(checked.ok()) << checked.error();
    } else {
        ASSERT_FALSE(checked.ok());
        EXPECT_EQ(checked.error(), c.error);
    }
}

// In 32-bit arithmetic 4294967295 * 4294967295 wraps to 1, which would match the 4 bytes of that
// row exactly. The true product times 4 does not even fit in 64 bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckPrintRasterTest,
    ::testing::Values(RasterCase{"one_pixel", 1, 1, 4, ""}, RasterCase{"two_rows", 3, 2, 24, ""},
                      RasterCase{"no_bytes", 1, 1, 0, "Invalid print raster dimensions: 1x1 contains 0 bytes"},
                      RasterCase{"three_bytes", 1, 1, 3, "Invalid print raster dimensions: 1x1 contains 3 bytes"},
                      RasterCase{"zero_width", 0, 1, 4, "Invalid print raster dimensions: 0x1 contains 4 bytes"},
                      RasterCase{"product_beyond_64_bits", 4294967295u, 4294967295u, 4,
                                 "Invalid print raster dimensions: 4294967295x4294967295 contains 4 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RasterLimitTest, TakesUpTo256MiBOfPixelsAndNoMore) {
    // 256 MiB is 67,108,864 pixels: 8,192 x 8,192.
    EXPECT_TRUE(check_raster_limit(8192, 8192).ok());
    // A long, narrow strip passes, as the limit is on the total and not on a side: 576 * 30000 * 4
    // is 69,120,000 bytes.
    EXPECT_TRUE(check_raster_limit(576, 30000).ok());
    // One row more than the limit allows, which adds 8192 * 4 = 32768 bytes.
    auto over = check_raster_limit(8192, 8193);
    ASSERT_FALSE(over.ok());
    EXPECT_EQ(over.error(), "the 8192x8193 canvas exceeds the raster limit of 268435456 bytes");
    EXPECT_FALSE(check_raster_limit(4294967295u, 4294967295u).ok());
}

} // namespace
} // namespace quillmar::printing
