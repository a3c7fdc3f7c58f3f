/*
 * Finds a newer release, downloads its package with progress events, verifies the minisign
 * signature and passes the bytes to the installer. check yields the UpdateRelease that download
 * takes, and download yields the VerifiedPackage that install takes, so the calls run in that
 * order. The methods store nothing in the Updater between calls; the release and the package
 * travel through the caller.
 */
#include "context/updater.h"

#include <chrono>

#include "context/minisign.h"
#include "context/uri.h"

namespace quillmar::context {

namespace {

// Progress goes to the page, one main-thread event each: chunks that follow
// within 50 ms of the last event are added up into the next one.
class EventForwarder : public platform::DownloadObserver {
public:
    // Both arguments are kept by reference, so they must outlive the forwarder, which lives only
    // inside one download call.
    EventForwarder(const DownloadEventSink& sink, const DownloadCancelled& cancelled)
        : sink_(sink), cancelled_(cancelled) {}

    void started(std::optional<std::uint64_t> content_length) override {
        sink_(DownloadEvent{DownloadEvent::Kind::started, content_length, 0});
    }
    // Returns whether the transfer should go on; an empty cancelled_ counts as not cancelled. The
    // first chunk is told at once, as last_sent_ is still unset. Chunks of 1000, 2000 and 3000
    // bytes at 0, 20 and 60 ms give events of 1000 and 5000.
    bool received(std::size_t chunk_length) override {
        pending_ += chunk_length;
        const auto now = std::chrono::steady_clock::now();
        if (!last_sent_ || now - *last_sent_ >= kProgressInterval) {
            last_sent_ = now;
            flush();
        }
        return !cancelled_ || !cancelled_();
    }
    // The bytes not told yet, before Finished.
    void flush() {
        if (pending_ == 0) return;
        sink_(DownloadEvent{DownloadEvent::Kind::progress, std::nullopt, pending_});
        pending_ = 0;
    }

private:
    static constexpr std::chrono::milliseconds kProgressInterval{50};

    const DownloadEventSink& sink_;
    const DownloadCancelled& cancelled_;
    std::size_t pending_ = 0;
    std::optional<std::chrono::steady_clock::time_point> last_sent_;
};

Error signature_error(const std::string& why) { return make_error("Update signature verification failed: " + why); }

} // namespace

nlohmann::json download_event_json(const DownloadEvent& event) {
    switch (event.kind) {
    case DownloadEvent::Kind::started:
        // An unknown length is sent as null, so the page can tell it from zero.
        return {{"event", "Started"},
                {"data", {{"contentLength", event.content_length ? nlohmann::json(*event.content_length) : nullptr}}}};
    case DownloadEvent::Kind::progress:
        return {{"event", "Progress"}, {"data", {{"chunkLength", event.chunk_length}}}};
    case DownloadEvent::Kind::finished:
        break;
    }
    return {{"event", "Finished"}};
}

Updater::Updater(UpdaterSettings settings, SemVer current_version, platform::UpdateTransport& transport,
                 platform::PackageInstaller& installer)
    : settings_(std::move(settings)),
      current_version_(std::move(current_version)),
      transport_(transport),
      installer_(installer) {}

Result<std::optional<UpdateRelease>> Updater::check() const {
    if (settings_.endpoints.empty()) return make_error("No update endpoint is configured");
    // Each address is checked before the first request, so one that is not HTTPS fails the check
    // even when an earlier endpoint would have answered.
    for (const auto& endpoint : settings_.endpoints) {
        if (!is_https_url(endpoint)) return make_error("The update endpoint must use HTTPS: " + endpoint);
    }
    Error last_failure;
    for (const auto& endpoint : settings_.endpoints) {
        auto body = transport_.get(endpoint, nullptr);
        if (!body) {
            last_failure = std::move(body).take_error();
            continue;
        }
        // The first body received settles the check, even when its manifest is faulty or offers
        // nothing newer; later endpoints are tried only after a failed request.
        return evaluate_update_manifest(body.value(), current_version_, settings_.platform_key);
    }
    return last_failure;
}

Result<VerifiedPackage> Updater::download(const UpdateRelease& release, const DownloadEventSink& on_event,
                                          const DownloadCancelled& cancelled) const {
    if (!is_https_url(release.url)) return make_error("The update download address must use HTTPS: " + release.url);
    EventForwarder forwarder(on_event, cancelled);
    // A failed transfer returns here, with no Finished event and any pending bytes left untold.
    auto package = TRY(transport_.get(release.url, &forwarder));
    forwarder.flush();
    // Finished means the bytes have arrived, not that they are accepted: the signature is checked
    // next and can still fail the download.
    on_event(DownloadEvent{DownloadEvent::Kind::finished, std::nullopt, 0});

    TRY(verify(release, package));
    return VerifiedPackage(std::move(package));
}

Result<void> Updater::install(const VerifiedPackage& package) const { return installer_.install(package.bytes()); }

Result<void> Updater::download_and_install(const UpdateRelease& release, const DownloadEventSink& on_event) const {
    auto package = TRY(download(release, on_event));
    return install(package);
}

// Key and signature are each Base64 around a whole minisign file, so both are decoded first and
// parsed second.
Result<void> Updater::verify(const UpdateRelease& release, const std::string& package) const {
    auto key_file = decode_base64(settings_.pubkey);
    if (!key_file) return signature_error("the configured public key is not Base64");
    auto key = parse_minisign_public_key(key_file.value());
    if (!key) return signature_error(key.error());

    auto signature_file = decode_base64(release.signature);
    if (!signature_file) return signature_error("the signature is not Base64");
    auto signature = parse_minisign_signature(signature_file.value());
    if (!signature) return signature_error(signature.error());

    auto verified = verify_minisign(key.value(), signature.value(), package);
    if (!verified) return signature_error(verified.error());
    return {};
}

} // namespace quillmar::context
