/*
 * Checks how a pixel raster becomes an ESC/POS byte stream: first the size arithmetic alone, then
 * whole streams, then which pixels print black and which source column each dot reads. The
 * settings in braces are the paper width in millimetres, the dpi, the lines to feed and whether to
 * cut. In the streams tested here the image bytes start at offset 10, after a two-byte reset and
 * an eight-byte image header.
 */
#include "printing/escpos_raster.h"

#include <gtest/gtest.h>

namespace quillmar::printing {
namespace {

using Bytes = std::vector<std::uint8_t>;

PrintRaster filled(std::uint32_t width, std::uint32_t height, std::array<std::uint8_t, 4> pixel) {
    PrintRaster raster{width, height, {}};
    // Widened to size_t before multiplying, so the byte count of a big raster does not wrap at 32
    // bits.
    raster.rgba.reserve(std::size_t{width} * height * 4);
    for (std::size_t i = 0; i < std::size_t{width} * height; ++i) raster.rgba.insert(raster.rgba.end(), pixel.begin(), pixel.end());
    return raster;
}

struct SizeCase {
    const char* name;
    std::uint32_t width, height;
    double mm;
    std::int32_t dpi;
    std::uint32_t dots, bytes_per_row, rows;
};

// Gtest calls this to describe a parameter, so a failure shows the case's name instead of its raw
// bytes.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class EscPosSizeTest : public ::testing::TestWithParam<SizeCase> {};

// The default receipt gives 72 * 203 / 25.4 = 575.4, so 575 dots. These need 72 bytes per row with
// the last one partly filled, and 1000 * 575 / 576 = 998.3 gives 998 rows. The tallest case gives
// 11397 * 575 / 100 = 65532.75, which rounds to 65533 and still fits the header's 16-bit row
// count.
TEST_P(EscPosSizeTest, ScalesToThePrintersDots) {
    const auto& c = GetParam();
    auto size = escpos_image_size(c.width, c.height, c.mm, c.dpi);
    EXPECT_EQ(size.width_dots, c.dots);
    EXPECT_EQ(size.bytes_per_row, c.bytes_per_row);
    EXPECT_EQ(size.rows, c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EscPosSizeTest,
    ::testing::Values(SizeCase{"default_receipt", 576, 1000, 72, 203, 575, 72, 998},
                      SizeCase{"narrow_roll", 384, 384, 48, 203, 384, 48, 384},
                      SizeCase{"wide_roll", 639, 10, 80, 203, 639, 80, 10},
                      SizeCase{"cut_to_2048", 100, 100, 500, 203, 2048, 256, 2048},
                      SizeCase{"high_dpi_cut", 100, 100, 72, 1200, 2048, 256, 2048},
                      SizeCase{"tiny_height_raised_to_one", 2000, 1, 72, 203, 575, 72, 1},
                      SizeCase{"tallest_that_prints", 100, 11397, 72, 203, 575, 72, 65533},
                      SizeCase{"dpi_300", 576, 576, 72, 300, 850, 107, 850}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EscPosRasterTest, DefaultReceiptStreamHeaderTrailerAndLength) {
    auto stream = build_escpos_raster(filled(576, 1000, {0, 0, 0, 255}), {72, 203, 4, true});
    ASSERT_TRUE(stream.ok());
    const Bytes& bytes = stream.value();
    // 10 header bytes, 998 rows of 72 bytes and 6 trailer bytes make 71872.
    ASSERT_EQ(bytes.size(), 71872u);
    // The width in bytes and the row count are stored low byte first: 72 is 48 00 and 998 is E6
    // 03.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 10), (Bytes{0x1B, 0x40, 0x1D, 0x76, 0x30, 0x00, 0x48, 0x00, 0xE6, 0x03}));
    // The trailer feeds 4 lines and then cuts.
    EXPECT_EQ(Bytes(bytes.end() - 6, bytes.end()), (Bytes{0x1B, 0x64, 0x04, 0x1D, 0x56, 0x00}));
    // 575 dots: the last bit of every row stays clear even on an all-black raster.
    for (std::size_t row = 0; row < 998; ++row) EXPECT_EQ(bytes[10 + row * 72 + 71], 0xFE) << row;
}

TEST(EscPosRasterTest, TwoPixelRasterWholeStream) {
    PrintRaster raster{2, 1, {0, 0, 0, 255, 255, 255, 255, 255}};
    auto stream = build_escpos_raster(raster, {10, 72, 4, true});
    ASSERT_TRUE(stream.ok());
    Bytes expected{0x1B, 0x40, 0x1D, 0x76, 0x30, 0x00, 0x04, 0x00, 0x0E, 0x00};
    // 10 mm at 72 dpi is 28 dots, so 4 bytes per row and 14 rows. The left pixel is black and
    // fills the first 14 dots, which are FF FC, and the white half and the padding stay zero.
    for (int row = 0; row < 14; ++row) expected.insert(expected.end(), {0xFF, 0xFC, 0x00, 0x00});
    expected.insert(expected.end(), {0x1B, 0x64, 0x04, 0x1D, 0x56, 0x00});
    EXPECT_EQ(stream.value(), expected);
}

TEST(EscPosRasterTest, NoFeedNoCutEndsWithTheImage) {
    PrintRaster raster{2, 1, {0, 0, 0, 255, 255, 255, 255, 255}};
    auto stream = build_escpos_raster(raster, {10, 72, 0, false});
    ASSERT_TRUE(stream.ok());
    // Without feed and cut the stream is the header and 14 rows of 4 bytes, with nothing after
    // them.
    EXPECT_EQ(stream.value().size(), 10u + 56u);
    EXPECT_EQ(stream.value().back(), 0x00);
}

TEST(EscPosRasterTest, WidestImageWritesTwoHundredFiftySixBytesPerRow) {
    auto stream = build_escpos_raster(filled(100, 1, {255, 255, 255, 255}), {500, 203, 0, false});
    ASSERT_TRUE(stream.ok());
    // 256 bytes per row no longer fit the low byte, so the header holds 00 01.
    EXPECT_EQ(stream.value()[6], 0x00);
    EXPECT_EQ(stream.value()[7], 0x01);
}

TEST(EscPosRasterTest, TooTallFails) {
    // 11399 * 575 / 100 is about 65544 rows, more than the 65535 that the 16-bit row count can
    // hold.
    auto stream = build_escpos_raster(filled(100, 11399, {255, 255, 255, 255}), {72, 203, 4, true});
    ASSERT_FALSE(stream.ok());
    EXPECT_EQ(stream.error(), "ESC/POS raster is too tall for one print command");
}

struct PixelCase {
    const char* name;
    std::array<std::uint8_t, 4> rgba;
    bool black;
};

void PrintTo(const PixelCase& c, std::ostream* os) { *os << c.name; }

class EscPosThresholdTest : public ::testing::TestWithParam<PixelCase> {};

// The limit lies between grey 159 and 160. Green alone falls on the black side, while yellow and
// cyan, which add a second channel, fall on the white side. A pixel with an alpha of 32 or less
// stays white even when its colour is black.
TEST_P(EscPosThresholdTest, LuminanceAndOpacity) {
    const auto& c = GetParam();
    // 8 mm at 25.4 dpi: one dot per pixel of an 8 x 1 raster.
    auto stream = build_escpos_raster(filled(8, 1, c.rgba), {8 * 25.4 / 72, 72, 0, false});
    ASSERT_TRUE(stream.ok());
    // The image is 8 dots wide, so byte 10 holds its whole first row. All eight dots must agree,
    // which is why both full values are tested and a mixed byte fails one of the two.
    EXPECT_EQ(stream.value()[10] == 0xFF, c.black);
    EXPECT_EQ(stream.value()[10] == 0x00, !c.black);
}

INSTANTIATE_TEST_SUITE_P(Cases, EscPosThresholdTest,
                         ::testing::Values(PixelCase{"grey_159", {159, 159, 159, 255}, true},
                                           PixelCase{"grey_160", {160, 160, 160, 255}, false},
                                           PixelCase{"red", {255, 0, 0, 255}, true},
                                           PixelCase{"green", {0, 255, 0, 255}, true},
                                           PixelCase{"blue", {0, 0, 255, 255}, true},
                                           PixelCase{"yellow", {255, 255, 0, 255}, false},
                                           PixelCase{"cyan", {0, 255, 255, 255}, false},
                                           PixelCase{"alpha_32", {0, 0, 0, 32}, false},
                                           PixelCase{"alpha_33", {0, 0, 0, 33}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EscPosRasterTest, SamplesEvenColumnsWhenHalving) {
    // 1152 pixels, every odd column black: at 576 dots only even columns are read.
    PrintRaster raster = filled(1152, 1, {255, 255, 255, 255});
    for (std::size_t x = 1; x < 1152; x += 2) raster.rgba[x * 4] = raster.rgba[x * 4 + 1] = raster.rgba[x * 4 + 2] = 0;
    // 72.1 mm at 203 dpi is 576.2, so 576 dots, exactly half of 1152. Dot x then reads column 2x,
    // which is always even.
    auto stream = build_escpos_raster(raster, {72.1, 203, 0, false});
    ASSERT_TRUE(stream.ok());
    ASSERT_EQ(stream.value()[6], 72);
    for (std::size_t i = 10; i < stream.value().size(); ++i) EXPECT_EQ(stream.value()[i], 0x00) << i;
}

TEST(EscPosRasterTest, LastDotReadsTheLastColumn) {
    PrintRaster raster = filled(300, 1, {255, 255, 255, 255});
    // With 575 dots, dot 574 reads column 574 * 300 / 575 = 299.5, cut to 299, while dot 573 still
    // reads 298. Only the last dot may therefore be black.
    raster.rgba[299 * 4] = raster.rgba[299 * 4 + 1] = raster.rgba[299 * 4 + 2] = 0;
    auto stream = build_escpos_raster(raster, {72, 203, 0, false});
    ASSERT_TRUE(stream.ok());
    const std::size_t rows = stream.value()[8];
    // x = 574 is bit 1 of byte 71 on every row.
    for (std::size_t row = 0; row < rows; ++row) EXPECT_EQ(stream.value()[10 + row * 72 + 71], 0x02);
}

} // namespace
} // namespace quillmar::printing
