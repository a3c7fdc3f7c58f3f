/*
 * Fetches files from a local HTTPS server through HttpsTransport and checks the body, the error
 * text and what a DownloadObserver hears. The fixture gives the server a temp folder to serve,
 * clears the proxy variables and hands out transports that trust the server's own certificate
 * authority. Tests put files under root() before they ask for them; a file ending in .redirect
 * makes the server send the client on to the address it holds.
 */
#include "platform/linux/updater/https_transport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "support/https_test_server.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace quillmar::platform {
namespace {

using quillmar::testing::write_file;

// Keeps what the transport reports, so a test can check the order of magnitude of the progress as
// well as its sum. The length stays empty until started is called, which sets it apart from a
// reported length of 0.
class RecordingObserver : public DownloadObserver {
public:
    void started(std::optional<std::uint64_t> content_length) override {
        ++starts;
        length = content_length;
    }
    bool received(std::size_t chunk_length) override {
        chunks.push_back(chunk_length);
        return true;
    }

    int starts = 0;
    std::optional<std::uint64_t> length;
    std::vector<std::size_t> chunks;
};

class HttpsTransportTest : public ::testing::Test {
protected:
    // dir_ must be declared before server_: members are built in that order, and both server
    // paths, root() included, are taken from dir_.
    HttpsTransportTest() : server_(dir_.path() / "tls", root()) {
        // Proxies of the machine running the tests must not get in the way.
        for (const char* name : {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY", "no_proxy", "NO_PROXY"}) {
            env_.unset(name);
        }
    }

    std::filesystem::path root() const { return dir_.path() / "www"; }
    // Makes a new transport at each call, so one made after a change to env_ starts from the
    // changed environment.
    HttpsTransport trusting() const { return HttpsTransport({server_.ca_file()}); }

    quillmar::testing::TempDir dir_;
    quillmar::testing::ScopedEnv env_;
    quillmar::testing::HttpsTestServer server_;
};

TEST_F(HttpsTransportTest, ObserverHearsTheLengthThenEveryChunk) {
    const std::string body(1 << 20, 'q');
    write_file(root() / "package.tar.gz", body);
    RecordingObserver observer;
    auto fetched = trusting().get(server_.url("/package.tar.gz"), &observer);
    ASSERT_TRUE(fetched.ok()) << fetched.error();
    EXPECT_EQ(fetched.value(), body);
    EXPECT_EQ(observer.starts, 1);
    EXPECT_EQ(observer.length, body.size());
    // A body of 1 MiB must come in several pieces; a single call at the end would give no progress
    // to show. The sum then proves that no piece was missed or counted twice.
    EXPECT_GT(observer.chunks.size(), 1u);
    EXPECT_EQ(std::accumulate(observer.chunks.begin(), observer.chunks.end(), std::size_t{0}), body.size());
}

TEST_F(HttpsTransportTest, EmptyBodyStillStarts) {
    write_file(root() / "empty", "");
    RecordingObserver observer;
    auto fetched = trusting().get(server_.url("/empty"), &observer);
    ASSERT_TRUE(fetched.ok()) << fetched.error();
    EXPECT_EQ(observer.starts, 1);
    // The length must be a known 0. An empty optional would not compare equal, so "unknown" fails
    // here.
    EXPECT_EQ(observer.length, 0u);
    EXPECT_TRUE(observer.chunks.empty());
}

TEST_F(HttpsTransportTest, MissingFileFailsWithItsStatusAndNoProgress) {
    RecordingObserver observer;
    const auto url = server_.url("/missing.json");
    auto fetched = trusting().get(url, &observer);
    ASSERT_FALSE(fetched.ok());
    EXPECT_EQ(fetched.error(), "Request to " + url + " failed with HTTP status 404");
    // The observer must not start on an error answer, or a 404 page would be shown as a download.
    EXPECT_EQ(observer.starts, 0);
    EXPECT_TRUE(observer.chunks.empty());
}

TEST_F(HttpsTransportTest, FollowsHttpsRedirects) {
    write_file(root() / "latest.json", "{}");
    write_file(root() / "moved.json.redirect", server_.url("/latest.json"));
    auto fetched = trusting().get(server_.url("/moved.json"), nullptr);
    ASSERT_TRUE(fetched.ok()) << fetched.error();
    EXPECT_EQ(fetched.value(), "{}");
}

struct RefusedCase {
    std::string name;
    std::string url;  // "{server}" stands for the test server's base address
    std::string redirect_to;
    bool trust_test_ca;
    std::string says;  // part of the error text after the request's words
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class HttpsTransportRefusalTest : public HttpsTransportTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(HttpsTransportRefusalTest, FailsWithTheRequestsText) {
    const auto& c = GetParam();
    write_file(root() / "file", "content");
    if (!c.redirect_to.empty()) write_file(root() / "file.redirect", c.redirect_to);
    std::string url = c.url;
    // 8 is the length of "{server}". The replaced address is also what the error text has to name
    // below.
    if (auto at = url.find("{server}"); at != std::string::npos) url.replace(at, 8, server_.url(""));
    // Without the test authority the server's certificate has no trusted issuer, so the first case
    // fails in the TLS handshake.
    HttpsTransport transport = c.trust_test_ca ? trusting() : HttpsTransport({});
    auto fetched = transport.get(url, nullptr);
    ASSERT_FALSE(fetched.ok());
    // The text names the address first asked for, even when a redirect led to the failure.
    EXPECT_EQ(fetched.error().rfind("Request to " + url + " failed: ", 0), 0u) << fetched.error();
    EXPECT_THAT(fetched.error(), ::testing::HasSubstr(c.says));
    EXPECT_THAT(fetched.error(), ::testing::Not(::testing::HasSubstr("libcurl")));
}

// Nothing listens on port 9, so a transport that did try plain HTTP would report a failed
// connection; "must use HTTPS" shows that the scheme was what stopped it.
INSTANTIATE_TEST_SUITE_P(
    All, HttpsTransportRefusalTest,
    ::testing::Values(RefusedCase{"UntrustedCertificate", "{server}/file", "", false, "certificate"},
                      RefusedCase{"PlainHttp", "http://127.0.0.1:9/file", "", true, "must use HTTPS"},
                      RefusedCase{"RedirectToPlainHttp", "{server}/file", "http://127.0.0.1:9/file", true,
                                  "redirected to http://127.0.0.1:9/file, which must use HTTPS"},
                      RefusedCase{"FileScheme", "file:///etc/hostname", "", true, "must use HTTPS"}),
    [](const auto& info) { return info.param.name; });

TEST_F(HttpsTransportTest, TakesProxiesFromTheEnvironment) {
    write_file(root() / "latest.json", "{}");
    // Nothing listens on the discard port: through that proxy nothing arrives.
    env_.set("HTTPS_PROXY", "http://127.0.0.1:9");
    EXPECT_FALSE(trusting().get(server_.url("/latest.json"), nullptr).ok());
    // HTTPS_PROXY is still set to the dead proxy, so this fetch can succeed only by going round
    // it.
    env_.set("NO_PROXY", "127.0.0.1");
    auto fetched = trusting().get(server_.url("/latest.json"), nullptr);
    EXPECT_TRUE(fetched.ok()) << fetched.error();
}

} // namespace
} // namespace quillmar::platform
