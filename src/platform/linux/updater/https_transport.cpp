/*
 * Fetches an address over HTTPS with libcurl and returns the whole body, or an error text when the
 * transfer fails or the status is not 2xx. The handle and write_chunk share one Transfer on the
 * stack of get: while curl_easy_perform runs, each chunk first makes sure the status has been
 * read, then joins the body and is reported to the observer. The observer hears nothing of an
 * answer with another status.
 */
#include "platform/linux/updater/https_transport.h"

#include <curl/curl.h>

#include <cstdlib>
#include <memory>
#include <mutex>

#include "context/package_identity.h"

namespace quillmar::platform {

namespace {

// The global setup must be done before the first handle is made; call_once lets several threads
// arrive here together and still run it once.
void ensure_curl() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) std::abort();
    });
}

struct Transfer {
    CURL* curl = nullptr;
    DownloadObserver* observer = nullptr;
    std::string body;
    bool started = false;
    bool success_status = false;

    // Called once the final answer's head is known: before its first chunk,
    // or after the transfer when the body is empty.
    void start() {
        if (started) return;
        started = true;
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        success_status = status >= 200 && status < 300;
        if (!success_status || observer == nullptr) return;
        curl_off_t length = -1;
        // libcurl gives -1 when the server sent no length, which reaches the observer as nullopt,
        // so a true length of 0 stays distinct from an unknown one.
        curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        observer->started(length >= 0 ? std::optional<std::uint64_t>(length) : std::nullopt);
    }
};

std::size_t write_chunk(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t length = size * count;
    transfer.start();
    transfer.body.append(data, length);
    // An observer that returns false cancels the download: the error value makes curl_easy_perform
    // fail, and get returns an error instead of a partial body.
    if (transfer.success_status && transfer.observer != nullptr && length > 0 && !transfer.observer->received(length)) {
        return CURL_WRITEFUNC_ERROR;
    }
    return length;
}

// libcurl refuses every address that is not HTTPS, the first or one a
// redirect leads to.
std::string refused_address_text(CURL* handle, const std::string& url) {
    // The effective address is the last one libcurl turned to. If it equals the requested one, the
    // first address was refused; otherwise a redirect led to it.
    char* reached = nullptr;
    curl_easy_getinfo(handle, CURLINFO_EFFECTIVE_URL, &reached);
    const std::string prefix = "Request to " + url + " failed: ";
    if (reached == nullptr || url == reached) return prefix + "the update address must use HTTPS";
    return prefix + "the server redirected to " + reached + ", which must use HTTPS";
}

std::string user_agent() {
    auto identity = compiled_package_identity();
    return "quillmar-cloud/" + identity.version;
}

} // namespace

Result<std::string> HttpsTransport::get(const std::string& url, DownloadObserver* observer) {
    ensure_curl();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) return make_error("Request to " + url + " failed: cannot create an HTTP client");

    Transfer transfer;
    transfer.curl = curl.get();
    transfer.observer = observer;
    char error_text[CURL_ERROR_SIZE] = {};
    const std::string agent = user_agent();

    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 10L);
    // Keeps libcurl from using signals for its timeouts, which matters when get runs outside the
    // main thread.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, 30L);
    // A stalled transfer ends instead of holding the update forever.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // The transfer is given up after 60 seconds below 1 byte per second. There is no limit on the
    // total time, so a slow download that keeps moving may finish.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(handle, CURLOPT_USERAGENT, agent.c_str());
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error_text);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &write_chunk);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    if (options_.ca_file) curl_easy_setopt(handle, CURLOPT_CAINFO, options_.ca_file->c_str());

    CURLcode code = curl_easy_perform(handle);
    if (code == CURLE_UNSUPPORTED_PROTOCOL) return make_error(refused_address_text(handle, url));
    if (code != CURLE_OK) {
        // The buffer stays empty when libcurl has no detail to add; the general text for the code
        // is used then.
        return make_error("Request to " + url + " failed: " + (error_text[0] ? error_text : curl_easy_strerror(code)));
    }
    // An empty answer never reached write_chunk, so without this call success_status would still
    // be false and a 204 would be reported as a failure.
    transfer.start();
    if (!transfer.success_status) {
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        return make_error("Request to " + url + " failed with HTTP status " + std::to_string(status));
    }
    return std::move(transfer.body);
}

} // namespace quillmar::platform
