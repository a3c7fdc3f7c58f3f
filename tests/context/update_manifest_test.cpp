/*
 * Checks what is decided from the JSON text of an update manifest, given the running version and a
 * platform key. The result has two layers: ok() says whether the manifest could be used, and the
 * optional inside says whether it offers something newer. The version is read and compared first,
 * and the package for the platform matters only once that version is newer.
 */
#include "context/update_manifest.h"

#include <gtest/gtest.h>

namespace quillmar::context {
namespace {

// The running version for the whole file, so a manifest offers an update only when it names
// something above 2.53.4675.
const SemVer kCurrent = SemVer::parse("2.53.4675").value();

// `package` is pasted in as raw JSON, so it has to be a complete object, while `version` goes
// between quotes without escaping. The closing braces end `platforms` and the manifest.
std::string manifest(const std::string& version, const std::string& package) {
    return R"({"version":")" + version + R"(","notes":"Faster sales","pub_date":"2026-12-01T10:00:00Z",)" +
           R"("platforms":{"linux-x86_64":)" + package + "}}";
}

const std::string kPackage = R"({"url":"https://updates.example/q.tar.gz","signature":"c2ln"})";

TEST(UpdateManifestTest, NewerVersionIsAnUpdateWithItsMetadata) {
    auto update = evaluate_update_manifest(manifest("2.54.0", kPackage), kCurrent, "linux-x86_64");
    ASSERT_TRUE(update.ok()) << update.error();
    // Both layers are asserted before the dereference below, which needs a value in each.
    ASSERT_TRUE(update.value().has_value());
    const auto& release = *update.value();
    EXPECT_EQ(release.version.to_string(), "2.54.0");
    EXPECT_EQ(release.current_version.to_string(), "2.53.4675");
    EXPECT_EQ(release.notes, "Faster sales");
    EXPECT_EQ(release.pub_date, "2026-12-01T10:00:00Z");
    EXPECT_EQ(release.url, "https://updates.example/q.tar.gz");
    // The signature is passed on as the manifest's text, not decoded.
    EXPECT_EQ(release.signature, "c2ln");
}

// The two optional fields differ when missing: notes become empty text, the date stays an empty
// optional.
TEST(UpdateManifestTest, NotesAndDateMayBeMissing) {
    auto update = evaluate_update_manifest(
        R"({"version":"3.0.0","platforms":{"linux-x86_64":)" + kPackage + "}}", kCurrent, "linux-x86_64");
    ASSERT_TRUE(update.ok()) << update.error();
    ASSERT_TRUE(update.value().has_value());
    EXPECT_EQ(update.value()->notes, "");
    EXPECT_FALSE(update.value()->pub_date.has_value());
}

struct NoUpdateCase {
    std::string name;
    std::string version;
};

void PrintTo(const NoUpdateCase& c, std::ostream* os) { *os << c.name; }

class NoUpdateTest : public ::testing::TestWithParam<NoUpdateCase> {};

TEST_P(NoUpdateTest, IsNotAnUpdate) {
    // Not even the package entry is looked at.
    auto update = evaluate_update_manifest(R"({"version":")" + GetParam().version + R"("})", kCurrent, "linux-x86_64");
    ASSERT_TRUE(update.ok()) << update.error();
    // Nothing newer is a success with an empty optional, not an error.
    EXPECT_FALSE(update.value().has_value());
}

// Build metadata does not raise a version and a pre-release ranks below its release, so neither
// `2.53.4675+7` nor `2.53.4675-rc.1` is newer than 2.53.4675.
INSTANTIATE_TEST_SUITE_P(All, NoUpdateTest,
                         ::testing::Values(NoUpdateCase{"Same", "2.53.4675"}, NoUpdateCase{"SameOtherBuild", "2.53.4675+7"},
                                           NoUpdateCase{"Older", "2.53.4674"},
                                           NoUpdateCase{"PreReleaseOfSame", "2.53.4675-rc.1"}),
                         [](const auto& info) { return info.param.name; });

struct InvalidCase {
    std::string name;
    std::string text;
    std::string error;
};

void PrintTo(const InvalidCase& c, std::ostream* os) { *os << c.name; }

class InvalidManifestTest : public ::testing::TestWithParam<InvalidCase> {};

TEST_P(InvalidManifestTest, FailsWithItsText) {
    auto update = evaluate_update_manifest(GetParam().text, kCurrent, "linux-x86_64");
    ASSERT_FALSE(update.ok());
    EXPECT_EQ(update.error(), GetParam().error);
}

// The well-formed versions here are all 3.0.0, above the running one, so the later checks are
// reached. NotesNotText also lacks `platforms`, which shows that the notes are checked first. A
// bad version puts the version parser's text behind the manifest prefix, while the HTTPS refusal
// comes without that prefix.
INSTANTIATE_TEST_SUITE_P(
    All, InvalidManifestTest,
    ::testing::Values(
        InvalidCase{"NotJson", "<html>", "Invalid update manifest: not a JSON object"},
        InvalidCase{"Array", "[]", "Invalid update manifest: not a JSON object"},
        InvalidCase{"NoVersion", "{}", "Invalid update manifest: `version` is missing"},
        InvalidCase{"VersionNumber", R"({"version":3})", "Invalid update manifest: `version` is not text"},
        InvalidCase{"BadVersion", R"({"version":"3.0"})", "Invalid update manifest: Invalid semantic version: 3.0"},
        InvalidCase{"NotesNotText", R"({"version":"3.0.0","notes":[]})", "Invalid update manifest: `notes` is not text"},
        InvalidCase{"NoPlatforms", R"({"version":"3.0.0"})", "Invalid update manifest: no package for linux-x86_64"},
        InvalidCase{"OtherPlatformOnly", R"({"version":"3.0.0","platforms":{"windows-x86_64":{}}})",
                    "Invalid update manifest: no package for linux-x86_64"},
        InvalidCase{"NoUrl", manifest("3.0.0", R"({"signature":"c2ln"})"), "Invalid update manifest: `url` is missing"},
        InvalidCase{"NoSignature", manifest("3.0.0", R"({"url":"https://updates.example/q.tar.gz"})"),
                    "Invalid update manifest: `signature` is missing"},
        InvalidCase{"HttpDownload", manifest("3.0.0", R"({"url":"http://updates.example/q.tar.gz","signature":"c2ln"})"),
                    "The update download address must use HTTPS: http://updates.example/q.tar.gz"}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace quillmar::context
