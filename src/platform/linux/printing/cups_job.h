#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/linux/printing/cups_connection.h"
#include "printing/spooler.h"

namespace quillmar::platform::cups {

// An open connection to a queue that exists, with its attributes.
struct OpenQueue {
    std::unique_ptr<Connection> connection;
    std::string name;
    IppMessage attributes;
};

// A queue's default media and its margins, in hundredths of millimetres.
struct QueueMedia {
    int width, length, left, right, top, bottom;
};

// The queue's default media; nullopt when it reports none.
std::optional<QueueMedia> queue_media(ipp_t* attributes);

// Connects and asks for the queue's attributes; fails with the spooler's text.
Result<std::unique_ptr<OpenQueue>> open_queue(const std::string& printer, const CupsOptions& options);

// Sends one document of the given format as a new job, the bytes repeated
// `copies` times. A job whose data does not all arrive is cancelled.
Result<void, printing::SpoolFailure> submit_document(OpenQueue& queue, const std::string& title, const char* format,
                                                      std::span<const std::uint8_t> bytes, int copies,
                                                      const CupsOptions& options);

} // namespace quillmar::platform::cups
