/*
 * Checks the updater's events, errors and install step without a network or a real installer. Fake
 * transports report to the observer they are given and return a body or an error, and a counting
 * installer shows whether the updater got as far as installing. The updater turns the observer's
 * calls into started, progress and finished events for the callback passed with each download. The
 * test of the progress rate runs on the real clock.
 */
#include "context/updater.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace quillmar::context {
namespace {

struct EventCase {
    std::string name;
    DownloadEvent event;
    std::string json;
};

void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

class DownloadEventJsonTest : public ::testing::TestWithParam<EventCase> {};

// The expected text is parsed before the comparison, so blanks and key order in it do not matter.
TEST_P(DownloadEventJsonTest, HasThePagesShape) {
    EXPECT_EQ(download_event_json(GetParam().event), nlohmann::json::parse(GetParam().json));
}

// The braces hold kind, content length and chunk length. An unknown content length is written as
// null and not left out, while Finished has no `data` at all. A field that does not belong to the
// kind is not written, such as the chunk length 0 of a started event.
INSTANTIATE_TEST_SUITE_P(
    All, DownloadEventJsonTest,
    ::testing::Values(
        EventCase{"StartedWithLength", {DownloadEvent::Kind::started, 1234, 0},
                  R"({"event":"Started","data":{"contentLength":1234}})"},
        EventCase{"StartedWithoutLength", {DownloadEvent::Kind::started, std::nullopt, 0},
                  R"({"event":"Started","data":{"contentLength":null}})"},
        EventCase{"Progress", {DownloadEvent::Kind::progress, std::nullopt, 16384},
                  R"({"event":"Progress","data":{"chunkLength":16384}})"},
        EventCase{"Finished", {DownloadEvent::Kind::finished, std::nullopt, 0}, R"({"event":"Finished"})"}),
    [](const auto& info) { return info.param.name; });

// Answers every request with one fixed result; counts installs.
class FixedTransport : public platform::UpdateTransport {
public:
    explicit FixedTransport(Result<std::string> answer) : answer_(std::move(answer)) {}
    // A failing answer reports nothing to the observer, and a good one counts as a single chunk of
    // its full size. The observer may be null, and the address is ignored.
    Result<std::string> get(const std::string&, platform::DownloadObserver* observer) override {
        if (observer && answer_.ok()) {
            observer->started(answer_.value().size());
            observer->received(answer_.value().size());
        }
        return answer_;
    }

private:
    Result<std::string> answer_;
};

// Hands the body over one byte a chunk, with a pause after some chunks.
class ChunkedTransport : public platform::UpdateTransport {
public:
    // `after_chunk` receives the zero-based index of the chunk that was just reported.
    ChunkedTransport(std::string body, std::function<void(std::size_t)> after_chunk)
        : body_(std::move(body)), after_chunk_(std::move(after_chunk)) {}
    // Needs an observer, so this transport serves downloads only.
    Result<std::string> get(const std::string&, platform::DownloadObserver* observer) override {
        observer->started(body_.size());
        for (std::size_t i = 0; i < body_.size(); ++i) {
            observer->received(1);
            // Runs on the calling thread, so a sleep in it holds back the next chunk.
            after_chunk_(i);
        }
        return body_;
    }

private:
    std::string body_;
    std::function<void(std::size_t)> after_chunk_;
};

class CountingInstaller : public platform::PackageInstaller {
public:
    // Succeeds whatever it is given, so a count of 0 means that the updater did not call it.
    Result<void> install(std::string_view) override {
        ++installs;
        return {};
    }
    int installs = 0;
};

// A release above the running version 2.53.4675. Tests that need another signature change their
// own copy.
UpdateRelease release() {
    return UpdateRelease{SemVer::parse("3.0.0").value(), SemVer::parse("2.53.4675").value(), "", std::nullopt,
                         "https://updates.example/q.tar.gz", "c2ln"};
}

TEST(UpdaterTest, FailedDownloadEndsWithoutFinishedAndInstallsNothing) {
    FixedTransport transport(make_error("Request to https://updates.example/q.tar.gz failed: timed out"));
    CountingInstaller installer;
    Updater updater(default_updater_settings(), SemVer::parse("2.53.4675").value(), transport, installer);
    std::vector<DownloadEvent::Kind> kinds;
    auto installed = updater.download_and_install(release(), [&](const DownloadEvent& e) { kinds.push_back(e.kind); });
    ASSERT_FALSE(installed.ok());
    EXPECT_EQ(installed.error(), "Request to https://updates.example/q.tar.gz failed: timed out");
    // Not even a started event is seen, because this transport fails before it tells the observer
    // anything.
    EXPECT_TRUE(kinds.empty());
    EXPECT_EQ(installer.installs, 0);
}

TEST(UpdaterTest, UnreadableSignatureInstallsNothing) {
    FixedTransport transport(std::string("package"));
    CountingInstaller installer;
    Updater updater(default_updater_settings(), SemVer::parse("2.53.4675").value(), transport, installer);
    auto unsigned_release = release();
    // `%` is outside the Base64 alphabet, so the signature already fails on being read. The
    // download itself succeeds, which leaves the signature as the one thing that keeps the package
    // from the installer.
    unsigned_release.signature = "%%%";
    auto installed = updater.download_and_install(unsigned_release, [](const DownloadEvent&) {});
    ASSERT_FALSE(installed.ok());
    EXPECT_EQ(installed.error(), "Update signature verification failed: the signature is not Base64");
    EXPECT_EQ(installer.installs, 0);
}

// The page hears at most one Progress event per 50 ms, and the events still
// add up to every byte before Finished.
TEST(UpdaterTest, ProgressIsCoalescedToOneEventPer50ms) {
    using namespace std::chrono_literals;
    ChunkedTransport transport(std::string(5000, 'x'), [](std::size_t i) {
        // Index 2500 is the 2501st chunk, about halfway. The pause of 60 ms is longer than the 50
        // ms interval, so a further progress event is due afterwards.
        if (i == 2500) std::this_thread::sleep_for(60ms);
    });
    CountingInstaller installer;
    Updater updater(default_updater_settings(), SemVer::parse("2.53.4675").value(), transport, installer);
    std::vector<std::pair<DownloadEvent, std::chrono::steady_clock::time_point>> events;
    // Taken outside the download, so the measured time covers all events and the upper limit below
    // also holds on a slow machine.
    const auto start = std::chrono::steady_clock::now();
    (void)updater.download(release(), [&](const DownloadEvent& e) { events.emplace_back(e, std::chrono::steady_clock::now()); });
    const auto elapsed = std::chrono::steady_clock::now() - start;

    // At least started, one progress and finished. It has to be an ASSERT, since front() and
    // back() are undefined on an empty vector.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.front().first.kind, DownloadEvent::Kind::started);
    EXPECT_EQ(events.back().first.kind, DownloadEvent::Kind::finished);
    std::size_t bytes = 0, progress = 0;
    for (const auto& [event, at] : events) {
        if (event.kind != DownloadEvent::Kind::progress) continue;
        // Each event carries the bytes since the previous one, not a running total, so the lengths
        // add up to the body's size.
        bytes += event.chunk_length;
        ++progress;
    }
    EXPECT_EQ(bytes, 5000u);
    // One at the first chunk, one per 50 ms since, and the last bytes before Finished.
    EXPECT_LE(progress, 2 + static_cast<std::size_t>(elapsed / 50ms));
    // The limit above uses whole division: 65 ms give 2 + 1 = 3 events at most.
    EXPECT_GE(progress, 2u);
}

TEST(UpdaterTest, NoEndpointIsAnError) {
    FixedTransport transport(std::string("{}"));
    CountingInstaller installer;
    auto settings = default_updater_settings();
    // With no endpoint left the error is about the settings; the transport's `{}` is not judged as
    // a manifest.
    settings.endpoints.clear();
    Updater updater(settings, SemVer::parse("2.53.4675").value(), transport, installer);
    auto checked = updater.check();
    ASSERT_FALSE(checked.ok());
    EXPECT_EQ(checked.error(), "No update endpoint is configured");
}

} // namespace
} // namespace quillmar::context
