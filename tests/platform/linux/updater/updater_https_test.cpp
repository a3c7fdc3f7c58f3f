/*
 * Runs the updater against a real HTTPS server on this machine, from the feed check through
 * download and signature verification to the replaced executable. The fixture builds the package
 * and the old program, and publish() then signs the package and writes the feed the server hands
 * out. A test therefore publishes first, checks next, and passes the release it got to a download
 * or an install. Refusal tests change one input and compare the exact error text, and those that
 * could reach the installed program also read it back to see that it is still the old one.
 */
#include "context/updater.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/linux/updater/executable_installer.h"
#include "platform/linux/updater/https_transport.h"
#include "support/https_test_server.h"
#include "support/minisign_keys.h"
#include "support/run_command.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace quillmar::context {
namespace {

using quillmar::testing::base64_text;
using quillmar::testing::read_file;
using quillmar::testing::run_command;
using quillmar::testing::write_file;

// The two scripts differ in their bytes, so reading the target back tells which program is
// installed. The old one prints the version that updater() gives as the current one.
constexpr const char* kOldProgram = "#!/bin/sh\necho 2.53.4675\n";
constexpr const char* kNewProgram = "#!/bin/sh\necho 2.54.0\n";

// A feed on a local HTTPS server with a package signed by the test's own key,
// and an install folder holding the old program.
class UpdaterHttpsTest : public ::testing::Test {
protected:
    // The members are built in declaration order, so dir_ has to stay first: www(), target() and
    // the key folder are all paths below it.
    UpdaterHttpsTest()
        : server_(dir_.path() / "tls", www()),
          keys_(dir_.path() / "keys", "release"),
          transport_({server_.ca_file()}),
          installer_(target()) {
        // The server is on this machine, and a proxy named in the environment could otherwise take
        // the requests meant for it.
        for (const char* name : {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) env_.unset(name);
        write_file(target(), kOldProgram);
        auto content = dir_.path() / "content";
        write_file(content / "quillmar-cloud", kNewProgram);
        // With -C the archive holds the bare name quillmar-cloud and no folder path. The package
        // is built here because publish() signs the file as it stands at that moment.
        run_command("tar -czf '" + package_path().string() + "' -C '" + content.string() + "' quillmar-cloud");
    }

    std::filesystem::path www() const { return dir_.path() / "www"; }
    std::filesystem::path package_path() const { return www() / "quillmar-cloud-2.54.0.tar.gz"; }
    std::filesystem::path target() const { return dir_.path() / "install" / "quillmar-cloud"; }

    // Publishes the feed; the signature file's text defaults to a real one.
    void publish(const std::string& version, std::optional<std::string> signature_file = std::nullopt,
                 std::optional<std::string> url = std::nullopt) {
        // False asks for the prehashed form, as the names given to GoodSignatureTest show. The
        // signature covers the package's present bytes, so a test that wants a mismatch changes
        // the package after this call.
        if (!signature_file) signature_file = keys_.sign(package_path(), false);
        // The platform key has to equal the one in settings(), or the updater would not find this
        // entry. The signature field carries the whole signature file as base64, not just the
        // signature's own bytes.
        nlohmann::json manifest = {
            {"version", version},
            {"notes", "Faster receipts"},
            {"pub_date", "2026-12-01T10:00:00Z"},
            {"platforms",
             {{"linux-x86_64",
               {{"url", url.value_or(server_.url("/quillmar-cloud-2.54.0.tar.gz"))},
                {"signature", base64_text(*signature_file)}}}}},
        };
        write_file(www() / "apps" / "cloud" / "latest.json", manifest.dump());
    }

    UpdaterSettings settings() const {
        return UpdaterSettings{
            {server_.url("/apps/cloud/latest.json")}, keys_.public_key_base64(), "linux-x86_64", std::nullopt};
    }

    // The current version is fixed at 2.53.4675, so publishing that version means no update and
    // 2.54.0 means a newer one. Each call makes a fresh Updater, so a check and the install after
    // it share nothing but the release passed between them.
    Updater updater(UpdaterSettings settings) {
        return Updater(std::move(settings), SemVer::parse("2.53.4675").value(), transport_, installer_);
    }
    Updater updater() { return updater(settings()); }

    // Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
    // After a failed check the caller gets an empty release and the test goes on, already marked
    // as failed.
    UpdateRelease checked_release() {
        auto checked = updater().check();
        EXPECT_TRUE(checked.ok()) << checked.error();
        EXPECT_TRUE(checked.ok() && checked.value().has_value());
        return checked.ok() && checked.value() ? *checked.value() : UpdateRelease{};
    }

    // Downloads and installs, and on failure checks that nothing was replaced.
    void expect_refused(const std::string& error) {
        // The check has to succeed here, so the refusal is known to come from the download or
        // install step and not from reading the feed.
        auto release = checked_release();
        auto installed = updater().download_and_install(release, [](const DownloadEvent&) {});
        ASSERT_FALSE(installed.ok());
        EXPECT_EQ(installed.error(), error);
        EXPECT_EQ(read_file(target()), kOldProgram);
    }

    quillmar::testing::TempDir dir_;
    quillmar::testing::ScopedEnv env_;
    quillmar::testing::HttpsTestServer server_;
    quillmar::testing::MinisignKeyPair keys_;
    platform::HttpsTransport transport_;
    platform::ExecutableInstaller installer_;
};

TEST_F(UpdaterHttpsTest, SameVersionIsNoUpdate) {
    publish("2.53.4675");
    auto checked = updater().check();
    ASSERT_TRUE(checked.ok()) << checked.error();
    // Being up to date is a successful check with an empty optional, not an error.
    EXPECT_FALSE(checked.value().has_value());
}

TEST_F(UpdaterHttpsTest, NewerVersionIsTheUpdateWithItsMetadata) {
    publish("2.54.0");
    auto release = checked_release();
    EXPECT_EQ(release.version.to_string(), "2.54.0");
    EXPECT_EQ(release.current_version.to_string(), "2.53.4675");
    EXPECT_EQ(release.notes, "Faster receipts");
    EXPECT_EQ(release.pub_date, "2026-12-01T10:00:00Z");
    EXPECT_EQ(release.url, server_.url("/quillmar-cloud-2.54.0.tar.gz"));
}

TEST_F(UpdaterHttpsTest, DownloadReportsStartedProgressFinishedInOrder) {
    publish("2.54.0");
    std::vector<DownloadEvent> events;
    auto downloaded = updater().download(checked_release(), [&](const DownloadEvent& e) { events.push_back(e); });
    ASSERT_TRUE(downloaded.ok()) << downloaded.error();

    const auto size = std::filesystem::file_size(package_path());
    // One Started, at least one progress event and one Finished make the minimum of three.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(download_event_json(events.front()),
              nlohmann::json::parse(R"({"event":"Started","data":{"contentLength":)" + std::to_string(size) + "}}"));
    EXPECT_EQ(download_event_json(events.back()), nlohmann::json::parse(R"({"event":"Finished"})"));
    std::uint64_t received = 0;
    // Walks the events between the first and the last. The chunk lengths are the sizes of single
    // pieces, not running totals, so their sum must equal the file size announced in Started.
    for (std::size_t i = 1; i + 1 < events.size(); ++i) {
        ASSERT_EQ(events[i].kind, DownloadEvent::Kind::progress);
        received += events[i].chunk_length;
    }
    EXPECT_EQ(received, size);
    EXPECT_EQ(downloaded.value().bytes(), read_file(package_path()));
}

class GoodSignatureTest : public UpdaterHttpsTest, public ::testing::WithParamInterface<bool> {};

// Runs once for each signature form, so a feed signed in either one must install.
TEST_P(GoodSignatureTest, InstallsTheNewProgram) {
    publish("2.54.0", keys_.sign(package_path(), GetParam()));
    auto installed = updater().download_and_install(checked_release(), [](const DownloadEvent&) {});
    ASSERT_TRUE(installed.ok()) << installed.error();
    EXPECT_EQ(read_file(target()), kNewProgram);
    // Masks out the other permission bits: the test asks only that the owner can run the installed
    // file.
    EXPECT_EQ(std::filesystem::status(target()).permissions() & std::filesystem::perms::owner_exec,
              std::filesystem::perms::owner_exec);
}

INSTANTIATE_TEST_SUITE_P(Forms, GoodSignatureTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Legacy" : "Prehashed"); });

TEST_F(UpdaterHttpsTest, TamperedPackageIsRefused) {
    publish("2.54.0");
    // The byte is appended after publish() has signed the package, so the feed and signature stay
    // intact and only the data differs.
    run_command("printf 'x' >> '" + package_path().string() + "'");
    expect_refused("Update signature verification failed: The signature does not match the signed data");
}

TEST_F(UpdaterHttpsTest, SignatureByAnotherKeyIsRefused) {
    // The other key signs the right package correctly, so the error must name the key and not
    // report a mismatch with the data.
    quillmar::testing::MinisignKeyPair other(dir_.path() / "other", "other");
    publish("2.54.0", other.sign(package_path(), false));
    expect_refused("Update signature verification failed: The signature was made with another key");
}

TEST_F(UpdaterHttpsTest, AlteredTrustedCommentIsRefused) {
    auto signature = keys_.sign(package_path(), false, "timestamp:1 file:quillmar-cloud-2.54.0.tar.gz");
    // Minisign signs the trusted comment separately from the file. Swapping 11 characters for 11
    // others leaves the package's own signature matching, so only the comment's check can fail.
    signature.replace(signature.find("timestamp:1"), 11, "timestamp:2");
    publish("2.54.0", signature);
    expect_refused("Update signature verification failed: The signature's trusted comment has been altered");
}

TEST_F(UpdaterHttpsTest, PlainHttpEndpointIsRefusedBeforeAnyRequest) {
    auto plain = settings();
    // The port and path are the test server's own, so the scheme is the only thing wrong with this
    // address.
    plain.endpoints = {"http://127.0.0.1:" + std::to_string(server_.port()) + "/apps/cloud/latest.json"};
    auto checked = updater(plain).check();
    ASSERT_FALSE(checked.ok());
    EXPECT_EQ(checked.error(), "The update endpoint must use HTTPS: " + plain.endpoints[0]);
}

TEST_F(UpdaterHttpsTest, PlainHttpDownloadAddressIsRefused) {
    const std::string plain = "http://127.0.0.1:" + std::to_string(server_.port()) + "/quillmar-cloud-2.54.0.tar.gz";
    publish("2.54.0", std::nullopt, plain);
    // The address is refused by check() itself, before a release exists, so this test cannot go
    // through checked_release() or expect_refused().
    auto checked = updater().check();
    ASSERT_FALSE(checked.ok());
    EXPECT_EQ(checked.error(), "The update download address must use HTTPS: " + plain);
    EXPECT_EQ(read_file(target()), kOldProgram);
}

TEST_F(UpdaterHttpsTest, UnwritableInstallFolderReplacesNothing) {
    publish("2.54.0");
    // A regular file stands where the install folder should be, so creating anything below it
    // fails with ENOTDIR, which is error 20 on Linux.
    write_file(dir_.path() / "blocked", "a file, not a folder");
    platform::ExecutableInstaller blocked(dir_.path() / "blocked" / "quillmar-cloud");
    Updater blocked_updater(settings(), SemVer::parse("2.53.4675").value(), transport_, blocked);
    auto installed = blocked_updater.download_and_install(checked_release(), [](const DownloadEvent&) {});
    ASSERT_FALSE(installed.ok());
    EXPECT_EQ(installed.error(), "Cannot install the update into " + (dir_.path() / "blocked").string() +
                                     ": create the new executable: Not a directory (os error 20)");
    // Both the file in the way and the program in the normal install folder must keep their
    // content.
    EXPECT_EQ(read_file(dir_.path() / "blocked"), "a file, not a folder");
    EXPECT_EQ(read_file(target()), kOldProgram);
}

TEST_F(UpdaterHttpsTest, LaterEndpointAnswersWhenTheFirstFails) {
    publish("2.54.0");
    auto fallback = settings();
    // Nothing is published under this path, so the first endpoint fails and the answer has to come
    // from the second.
    fallback.endpoints.insert(fallback.endpoints.begin(), server_.url("/apps/missing/latest.json"));
    auto checked = updater(fallback).check();
    ASSERT_TRUE(checked.ok()) << checked.error();
    EXPECT_TRUE(checked.value().has_value());
}

} // namespace
} // namespace quillmar::context
