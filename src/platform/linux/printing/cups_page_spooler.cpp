/*
 * Collects page bitmaps in a PDF held in memory and sends it to the queue as one job. Opening a
 * printer fetches the queue's attributes, which fix the resolution and paper size. Starting the
 * document creates the cairo surface and context that the page calls draw on, so it must come
 * first. Ending it closes the surface, which completes the bytes, and only then submits them. A
 * document dropped before its end creates no job.
 */
#include <cairo-pdf.h>
#include <cairo.h>

#include <bit>
#include <cmath>

#include "platform/linux/printing/cups_job.h"
#include "platform/linux/printing/cups_spoolers.h"

namespace quillmar::platform::cups {
namespace {

// The device bitmap's blue, green, red, zero bytes are cairo's RGB24 pixels
// only on a little-endian machine.
static_assert(std::endian::native == std::endian::little);

// What a queue that reports no resolution or media is taken to have.
constexpr int kFallbackDotsPerInch = 300;
constexpr QueueMedia kFallbackMedia{21000, 29700, 0, 0, 0, 0}; // A4, no margins

constexpr double kPointsPerInch = 72.0;
constexpr double kHundredthsMmPerInch = 2540.0;

std::string cairo_error_text(cairo_status_t status) {
    return std::string(cairo_status_to_string(status)) + " (cairo status " + std::to_string(status) + ")";
}

int queue_resolution(ipp_t* attributes) {
    ipp_attribute_t* attribute = ippFindAttribute(attributes, "printer-resolution-default", IPP_TAG_RESOLUTION);
    if (attribute == nullptr) return kFallbackDotsPerInch;
    int y = 0;
    ipp_res_t units = IPP_RES_PER_INCH;
    const int x = ippGetResolution(attribute, 0, &y, &units);
    // Converts dots per centimetre: 118 gives 299.72, rounded to 300. Only the horizontal
    // resolution is used.
    const int per_inch = units == IPP_RES_PER_CM ? static_cast<int>(std::lround(x * 2.54)) : x;
    return per_inch > 0 ? per_inch : kFallbackDotsPerInch;
}

// At 300 dpi, 21000 (210 mm) gives 2480.3, rounded to 2480 pixels.
int device_pixels(int hundredths_mm, int dpi) { return static_cast<int>(std::lround(hundredths_mm / kHundredthsMmPerInch * dpi)); }
// Left unrounded, as cairo takes fractional points: 21000 gives about 595.28.
double points(int hundredths_mm) { return hundredths_mm / kHundredthsMmPerInch * kPointsPerInch; }

cairo_status_t append_bytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

class CupsPdfDocument final : public printing::PageDocument {
public:
    CupsPdfDocument(std::unique_ptr<OpenQueue> queue, CupsOptions options)
        : queue_(std::move(queue)), options_(options) {
        dpi_ = queue_resolution(queue_->attributes.get());
        media_ = queue_media(queue_->attributes.get()).value_or(kFallbackMedia);
    }

    // Closing can still append to pdf_, which is alive until this body has run.
    ~CupsPdfDocument() override { close_surface(); }

    Result<void> start_document(std::string_view document_name) override {
        title_ = document_name;
        // The PDF page covers the whole sheet, margins included; cairo keeps the address of pdf_
        // until the surface is finished.
        surface_ = cairo_pdf_surface_create_for_stream(append_bytes, &pdf_, points(media_.width), points(media_.length));
        cr_ = cairo_create(surface_);
        return check(cairo_status(cr_));
    }

    printing::DeviceCaps caps() override {
        // Only the area inside the margins is offered: A4 with 500 on the left and right leaves
        // 20000, or 2362 pixels at 300 dpi.
        return {dpi_, device_pixels(media_.width - media_.left - media_.right, dpi_),
                device_pixels(media_.length - media_.top - media_.bottom, dpi_)};
    }

    // cairo opens a page by drawing on it.
    Result<void> start_page() override { return check(cairo_status(cr_)); }

    Result<void> draw(const printing::DeviceBitmap& bitmap, int width, int height) override {
        // The image reads the bitmap's own bytes and expects rows of exactly width times 4 bytes,
        // without padding.
        cairo_surface_t* image = cairo_image_surface_create_for_data(
            const_cast<unsigned char*>(bitmap.bgrx.data()), CAIRO_FORMAT_RGB24, static_cast<int>(bitmap.width),
            static_cast<int>(bitmap.height), static_cast<int>(bitmap.width) * 4);
        // Every copy shows the same pixels: the PDF then holds them once.
        static const char kImageId[] = "quillmar-print-raster";
        // The id is the same for each draw, so one document must not draw differing bitmaps: cairo
        // would take them for one image.
        cairo_surface_set_mime_data(image, CAIRO_MIME_TYPE_UNIQUE_ID, reinterpret_cast<const unsigned char*>(kImageId),
                                    sizeof kImageId - 1, nullptr, nullptr);
        cairo_save(cr_);
        // Moved before scaling, so that the margins stay in points.
        cairo_translate(cr_, points(media_.left), points(media_.top));
        // Points per bitmap pixel: a target 2362 wide at 300 dpi is 566.88 points, so a bitmap
        // 1181 wide scales by 0.48.
        cairo_scale(cr_, width * kPointsPerInch / dpi_ / bitmap.width, height * kPointsPerInch / dpi_ / bitmap.height);
        cairo_set_source_surface(cr_, image, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
        cairo_paint(cr_);
        cairo_restore(cr_);
        cairo_surface_destroy(image);
        // A cairo context keeps its first error, so one check covers the calls above.
        return check(cairo_status(cr_));
    }

    Result<void> end_page() override {
        cairo_show_page(cr_);
        return check(cairo_status(cr_));
    }

    Result<void> end_document() override {
        cairo_status_t status = close_surface();
        if (status != CAIRO_STATUS_SUCCESS) return make_error(cairo_error_text(status));
        auto sent = submit_document(*queue_, title_, CUPS_FORMAT_PDF, pdf_, 1, options_);
        if (sent) return {};
        const printing::SpoolFailure& failure = sent.failure();
        // A failed write carries no text, so the message is built from the byte counts.
        if (failure.step == printing::SpoolStep::write) {
            return make_error("the spooler accepted " + std::to_string(failure.written) + " of " +
                              std::to_string(pdf_.size()) + " bytes");
        }
        return make_error(failure.error);
    }

private:
    static Result<void> check(cairo_status_t status) {
        if (status == CAIRO_STATUS_SUCCESS) return {};
        return make_error(cairo_error_text(status));
    }

    // Finishes the PDF; its bytes are complete only after this.
    cairo_status_t close_surface() {
        // Makes a second close harmless, as when the destructor runs after end_document().
        if (surface_ == nullptr) return CAIRO_STATUS_SUCCESS;
        cairo_destroy(cr_);
        cairo_surface_finish(surface_);
        // Read after the finish, which writes the rest of the PDF and may fail, and before the
        // surface is released.
        const cairo_status_t status = cairo_surface_status(surface_);
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
        cr_ = nullptr;
        return status;
    }

    std::unique_ptr<OpenQueue> queue_;
    CupsOptions options_;
    int dpi_ = kFallbackDotsPerInch;
    QueueMedia media_ = kFallbackMedia;
    std::string title_;
    std::vector<std::uint8_t> pdf_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

} // namespace

Result<std::unique_ptr<printing::PageDocument>> CupsPageSpooler::open_printer(const std::string& printer) {
    auto queue = TRY(open_queue(printer, options_));
    return std::unique_ptr<printing::PageDocument>(std::make_unique<CupsPdfDocument>(std::move(queue), options_));
}

} // namespace quillmar::platform::cups
