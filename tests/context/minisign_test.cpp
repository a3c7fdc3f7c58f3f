/*
 * Checks minisign signatures from parsing to verification, and the updater settings that rely on
 * them. The main fixture creates a key pair and a package file in a temporary folder, signs the
 * file, and runs the signature text through parsing and then verification against data held in
 * memory. It runs once per signature form, legacy and prehashed. Separate tables feed malformed
 * signatures and keys to the parsers and compare the exact error texts, and the last tests examine
 * the built-in update key and feed address.
 */
#include "context/minisign.h"

#include <gtest/gtest.h>

#include "context/updater_settings.h"
#include "support/minisign_keys.h"
#include "support/temp_dir.h"

namespace quillmar::context {
namespace {

using quillmar::testing::MinisignKeyPair;

class MinisignTest : public ::testing::TestWithParam<bool> {
protected:
    // The file on disk and data_ hold the same bytes: signing reads the file, while verification
    // gets the string, so a test can alter one without the other.
    MinisignTest() : keys_(dir_.path() / "keys", "release") {
        data_ = "the update package\n";
        quillmar::testing::write_file(file(), data_);
    }

    std::filesystem::path file() const { return dir_.path() / "package.tar.gz"; }
    bool legacy() const { return GetParam(); }

    // Goes through the public key file's text, so each verification also exercises the key parser.
    MinisignPublicKey key() const { return parse_minisign_public_key(keys_.public_key_file()).value(); }

    Result<void> verify(const std::string& signature_text, const std::string& data) const {
        auto signature = parse_minisign_signature(signature_text);
        // A parse error is passed on as the result, so a test sees one error text whichever stage
        // refused the signature.
        if (!signature) return std::move(signature).take_error();
        return verify_minisign(key(), signature.value(), data);
    }

    // Must stay declared before keys_, whose initialiser uses this folder's path; members are
    // initialised in declaration order.
    quillmar::testing::TempDir dir_;
    MinisignKeyPair keys_;
    std::string data_;
};

TEST_P(MinisignTest, GoodSignatureVerifies) {
    auto signature = keys_.sign(file(), legacy());
    // Confirms that the requested form was really produced; otherwise both runs could test the
    // same algorithm unnoticed.
    ASSERT_EQ(parse_minisign_signature(signature).value().prehashed, !legacy());
    auto verified = verify(signature, data_);
    EXPECT_TRUE(verified.ok()) << verified.error();
}

TEST_P(MinisignTest, AlteredDataIsRefused) {
    auto verified = verify(keys_.sign(file(), legacy()), data_ + "x");
    ASSERT_FALSE(verified.ok());
    EXPECT_EQ(verified.error(), "The signature does not match the signed data");
}

// The second pair signs the same file, so the data is right and the key is wrong. The message must
// name the key rather than report a data mismatch.
TEST_P(MinisignTest, SignatureByAnotherKeyIsRefused) {
    MinisignKeyPair other(dir_.path() / "other", "other");
    auto verified = verify(other.sign(file(), legacy()), data_);
    ASSERT_FALSE(verified.ok());
    EXPECT_EQ(verified.error(), "The signature was made with another key");
}

// The data and its own signature stay intact here. What fails is the global signature, which in
// minisign covers the trusted comment.
TEST_P(MinisignTest, AlteredTrustedCommentIsRefused) {
    auto signature = keys_.sign(file(), legacy(), "timestamp:1 file:package");
    auto at = signature.find("file:package");
    ASSERT_NE(at, std::string::npos);
    // Both texts are 12 characters long, so the replacement changes the comment's content and
    // leaves the layout of the signature file as it was.
    signature.replace(at, 12, "file:another");
    auto verified = verify(signature, data_);
    ASSERT_FALSE(verified.ok());
    EXPECT_EQ(verified.error(), "The signature's trusted comment has been altered");
}

// The flag is what legacy() returns, so false gives the Prehashed run.
INSTANTIATE_TEST_SUITE_P(Forms, MinisignTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Legacy" : "Prehashed"); });

struct MalformedCase {
    std::string name;
    std::string text;
    std::string error;
};

void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

class MalformedSignatureTest : public ::testing::TestWithParam<MalformedCase> {};

// Malformed text must be refused while parsing, before any key or data is involved.
TEST_P(MalformedSignatureTest, IsRefusedWithItsText) {
    auto signature = parse_minisign_signature(GetParam().text);
    ASSERT_FALSE(signature.ok());
    EXPECT_EQ(signature.error(), GetParam().error);
}

// 74 bytes of "Ed" + key id + signature, and 64 bytes, in Base64.
const std::string kSignatureLine = quillmar::testing::base64_text("Ed" + std::string(72, 'x'));
const std::string kGlobalLine = quillmar::testing::base64_text(std::string(64, 'g'));

// Each row spoils one part and keeps what is checked before it valid, so the expected message is
// the one reached. The unknown algorithm, for example, still has 2 + 72 = 74 bytes and passes the
// length check, whereas Ed123 has 5 bytes and fails there.
INSTANTIATE_TEST_SUITE_P(
    All, MalformedSignatureTest,
    ::testing::Values(
        MalformedCase{"Empty", "", "Invalid minisign signature: not a signature file"},
        MalformedCase{"NoTrustedComment", "untrusted comment: x\n" + kSignatureLine + "\nx\n" + kGlobalLine + "\n",
                      "Invalid minisign signature: not a signature file"},
        MalformedCase{"NotBase64", "untrusted comment: x\n%%%\ntrusted comment: t\n" + kGlobalLine + "\n",
                      "Invalid minisign signature: invalid Base64 text"},
        MalformedCase{"ShortSignature",
                      "untrusted comment: x\n" + quillmar::testing::base64_text("Ed123") + "\ntrusted comment: t\n" +
                          kGlobalLine + "\n",
                      "Invalid minisign signature: wrong signature length"},
        MalformedCase{"UnknownAlgorithm",
                      "untrusted comment: x\n" + quillmar::testing::base64_text("Xy" + std::string(72, 'x')) +
                          "\ntrusted comment: t\n" + kGlobalLine + "\n",
                      "Invalid minisign signature: unknown signature algorithm"},
        MalformedCase{"ShortGlobal",
                      "untrusted comment: x\n" + kSignatureLine + "\ntrusted comment: t\n" +
                          quillmar::testing::base64_text("g") + "\n",
                      "Invalid minisign signature: wrong global signature length"}),
    [](const auto& info) { return info.param.name; });

// The first text has no comment line and so is not a key file. The second has the right shape, but
// its key line decodes to 4 bytes.
TEST(MinisignKeyTest, MalformedKeysAreRefused) {
    EXPECT_EQ(parse_minisign_public_key("RWQ").error(), "Invalid minisign public key: not a public key file");
    EXPECT_EQ(parse_minisign_public_key("untrusted comment: k\n" + quillmar::testing::base64_text("Ed12") + "\n").error(),
              "Invalid minisign public key: not an Ed25519 key");
}

// The setting is Base64 around the whole key file, whose key line is Base64 again, so it is
// decoded once here before the parser sees it.
TEST(MinisignKeyTest, ConfiguredReleaseKeyIsAKeyFileInBase64) {
    const auto pubkey = default_updater_settings().pubkey;
    EXPECT_EQ(pubkey.size(), 152u);
    auto file = decode_base64(pubkey);
    ASSERT_TRUE(file.ok());
    EXPECT_TRUE(parse_minisign_public_key(file.value()).ok());
}

TEST(UpdaterSettingsTest, FeedIsTheUpdateSitesHttpsManifest) {
    const auto settings = default_updater_settings();
    ASSERT_EQ(settings.endpoints.size(), 1u);
    EXPECT_EQ(settings.endpoints[0], std::string(kUpdateSite) + "/apps/cloud/latest.json");
    // The path after the site has 23 characters, so a total of 66 also fixes the site part at 43
    // and catches a change to the constant, which the comparison above would follow.
    EXPECT_EQ(settings.endpoints[0].size(), 66u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(settings.endpoints[0].rfind("https://", 0), 0u);
    EXPECT_EQ(settings.platform_key, "linux-x86_64");
}

} // namespace
} // namespace quillmar::context
