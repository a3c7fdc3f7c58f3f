#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace quillmar::printing {

// The step of a spooler job that failed, so the job can name it in its own words.
enum class SpoolStep { open_printer, start_document, start_page, write, complete };

struct SpoolFailure {
    SpoolStep step = SpoolStep::open_printer;
    std::string error;          // the platform's text; empty for write and complete
    std::uint64_t written = 0;  // bytes the spooler took before a failed write
};

// Sends bytes to a printer unchanged, as one document.
class RawSpooler {
public:
    virtual ~RawSpooler() = default;
    // The stream is sent `copies` times back to back in one document.
    virtual Result<void, SpoolFailure> send_raw(const std::string& printer, std::string_view document_name,
                                                std::span<const std::uint8_t> stream, int copies) = 0;
};

// A 32-bit bitmap without alpha: per pixel blue, green, red and a zero byte,
// rows top to bottom.
struct DeviceBitmap {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> bgrx;
};

// What the page job reads of the device, in device pixels.
struct DeviceCaps {
    int dots_per_inch_x = 0;
    int printable_width = 0;
    int printable_height = 0;
};

// One document on a printer, built page by page. A document that is dropped
// before end_document has printed nothing.
class PageDocument {
public:
    virtual ~PageDocument() = default;
    virtual Result<void> start_document(std::string_view document_name) = 0;
    // Read once the document has started.
    virtual DeviceCaps caps() = 0;
    virtual Result<void> start_page() = 0;
    // The whole bitmap into the rectangle at the printable area's top-left corner.
    virtual Result<void> draw(const DeviceBitmap& bitmap, int width, int height) = 0;
    virtual Result<void> end_page() = 0;
    // Hands the finished document to the spooler.
    virtual Result<void> end_document() = 0;
};

class PageSpooler {
public:
    virtual ~PageSpooler() = default;
    virtual Result<std::unique_ptr<PageDocument>> open_printer(const std::string& printer) = 0;
};

} // namespace quillmar::printing
