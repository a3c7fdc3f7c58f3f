/*
 * Opens a queue, submits a document to it as one job, and reads its default media from the
 * attributes it reported. Opening fetches those attributes, and the connection is then kept for
 * the job. Submitting runs in a fixed order: create the job, start the document, write the bytes,
 * finish. A failure once the job exists also cancels it, and the failure names the step that went
 * wrong.
 */
#include "platform/linux/printing/cups_job.h"

#include <algorithm>

namespace quillmar::platform::cups {
namespace {

using printing::SpoolFailure;
using printing::SpoolStep;

constexpr std::size_t kWriteChunk = 64 * 1024;

// The job's connection is mid-request after a failure, so the cancel goes
// over a fresh one.
void cancel_job(const std::string& printer, int job_id, const CupsOptions& options) {
    auto connection = Connection::open(options);
    if (connection) cupsCancelJob2(connection.value()->http(), printer.c_str(), job_id, 0);
}

// Writes the bytes; returns how many the spooler took before a failure.
std::optional<std::uint64_t> write_all(Connection& connection, std::span<const std::uint8_t> bytes, int copies) {
    // Counts across copies and leaves out the chunk that failed; empty input sends nothing and
    // counts as success.
    std::uint64_t written = 0;
    for (int copy = 0; copy < copies; ++copy) {
        for (std::size_t at = 0; at < bytes.size(); at += kWriteChunk) {
            // The last chunk is shorter: 150000 bytes go as 65536, 65536 and 18928.
            const std::size_t length = std::min(kWriteChunk, bytes.size() - at);
            // Armed anew for each chunk, so the time-out limits one write and not the whole
            // document, however large.
            auto timer = connection.arm();
            if (cupsWriteRequestData(connection.http(), reinterpret_cast<const char*>(bytes.data() + at), length) !=
                HTTP_STATUS_CONTINUE) {
                return written;
            }
            written += length;
        }
    }
    return std::nullopt;
}

} // namespace

Result<std::unique_ptr<OpenQueue>> open_queue(const std::string& printer, const CupsOptions& options) {
    auto connection = TRY(Connection::open(options));
    char uri[HTTP_MAX_URI];
    // The name is percent-encoded, so a queue "Front Desk" becomes "/printers/Front%20Desk". The
    // host here is only part of the printer's URI; the request travels over the connection opened
    // above.
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     printer.c_str());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const kWanted[] = {"printer-name", "printer-resolution-default", "media-col-default",
                                          "media-default"};
    // The count 4 must match the entries in kWanted.
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 4, nullptr, kWanted);
    auto response = TRY(send_request(*connection, request));

    auto queue = std::make_unique<OpenQueue>();
    queue->connection = std::move(connection);
    ipp_attribute_t* name = ippFindAttribute(response.get(), "printer-name", IPP_TAG_NAME);
    // The spooler's own spelling of the name is used for the later job calls, with the requested
    // name as fallback. It is looked up before the response moves into the queue.
    queue->name = name != nullptr ? ippGetString(name, 0, nullptr) : printer;
    queue->attributes = std::move(response);
    return queue;
}

Result<void, SpoolFailure> submit_document(OpenQueue& queue, const std::string& title, const char* format,
                                           std::span<const std::uint8_t> bytes, int copies,
                                           const CupsOptions& options) {
    Connection& connection = *queue.connection;
    http_t* http = connection.http();
    const std::string& printer = queue.name;
    auto create_timer = connection.arm();
    const int job_id = cupsCreateJob(http, printer.c_str(), title.c_str(), 0, nullptr);
    // Zero means no job was created, so there is nothing to cancel.
    if (job_id == 0) return SpoolFailure{SpoolStep::start_document, connection.error_text(), 0};

    // Renews the deadline; without this the call would run on what the job's creation left over.
    auto start_timer = connection.arm();
    if (cupsStartDocument(http, printer.c_str(), job_id, title.c_str(), format, 1) != HTTP_STATUS_CONTINUE) {
        // The text is taken before the cancel, whose own CUPS calls would replace this thread's
        // last error.
        SpoolFailure failure{SpoolStep::start_page, connection.error_text(), 0};
        cancel_job(printer, job_id, options);
        return failure;
    }
    if (auto written = write_all(connection, bytes, copies)) {
        cancel_job(printer, job_id, options);
        // The text stays empty here; the byte count tells the caller how far the write got.
        return SpoolFailure{SpoolStep::write, "", *written};
    }
    auto finish_timer = connection.arm();
    if (cupsFinishDocument(http, printer.c_str()) > IPP_STATUS_OK_EVENTS_COMPLETE || connection.timed_out()) {
        SpoolFailure failure{SpoolStep::complete, connection.error_text(), 0};
        cancel_job(printer, job_id, options);
        return failure;
    }
    return {};
}

namespace {

int integer_member(ipp_t* collection, const char* name) {
    // A missing member reads as 0: no margin, or a size that the check on width and length turns
    // down.
    ipp_attribute_t* attribute = ippFindAttribute(collection, name, IPP_TAG_INTEGER);
    return attribute != nullptr ? ippGetInteger(attribute, 0) : 0;
}

} // namespace

// A raw queue often names its media only by keyword, without margins.
std::optional<QueueMedia> keyword_media(ipp_t* attributes) {
    // IPP_TAG_ZERO matches a value of any type, as the media may come as a keyword or a name.
    ipp_attribute_t* keyword = ippFindAttribute(attributes, "media-default", IPP_TAG_ZERO);
    const char* name = keyword != nullptr ? ippGetString(keyword, 0, nullptr) : nullptr;
    if (name == nullptr) return std::nullopt;
    // Tries the three naming schemes in turn: "iso_a4_210x297mm", then "iso-a4", then "A4". The
    // first of these gives 21000 by 29700.
    pwg_media_t* media = pwgMediaForPWG(name);
    if (media == nullptr) media = pwgMediaForLegacy(name);
    if (media == nullptr) media = pwgMediaForPPD(name);
    if (media == nullptr || media->width <= 0 || media->length <= 0) return std::nullopt;
    return QueueMedia{media->width, media->length, 0, 0, 0, 0};
}

std::optional<QueueMedia> queue_media(ipp_t* attributes) {
    // The size is a collection inside the media collection, while the margins sit beside it in the
    // outer one.
    ipp_attribute_t* media_col = ippFindAttribute(attributes, "media-col-default", IPP_TAG_BEGIN_COLLECTION);
    ipp_t* col = media_col != nullptr ? ippGetCollection(media_col, 0) : nullptr;
    ipp_attribute_t* size_attribute = col != nullptr ? ippFindAttribute(col, "media-size", IPP_TAG_BEGIN_COLLECTION) : nullptr;
    ipp_t* size = size_attribute != nullptr ? ippGetCollection(size_attribute, 0) : nullptr;
    if (size == nullptr) return keyword_media(attributes);
    QueueMedia media{integer_member(size, "x-dimension"), integer_member(size, "y-dimension"),
                     integer_member(col, "media-left-margin"), integer_member(col, "media-right-margin"),
                     integer_member(col, "media-top-margin"), integer_member(col, "media-bottom-margin")};
    if (media.width <= 0 || media.length <= 0) return keyword_media(attributes);
    return media;
}

} // namespace quillmar::platform::cups
