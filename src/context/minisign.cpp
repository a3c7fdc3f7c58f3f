/*
 * Turns minisign key and signature files into fixed-size fields and checks a signature against
 * data. The parsers split the text into lines, decode the Base64 ones and check lengths before
 * copying, but prove nothing about who signed. verify_minisign takes both results and makes two
 * Ed25519 checks: one over the data or its hash, one over the signature and trusted comment. Only
 * once it succeeds has the key vouched for that comment.
 */
#include "context/minisign.h"

#include <sodium.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace quillmar::context {

namespace {

constexpr std::string_view kUntrustedPrefix = "untrusted comment: ";
constexpr std::string_view kTrustedPrefix = "trusted comment: ";

void ensure_sodium() {
    // Idempotent and thread-safe; fails only without a random source.
    if (sodium_init() < 0) std::abort();
}

// Splits without copying, so the views live only as long as the text. Blank lines keep their
// place, but a final line break adds no empty line: "a\r\nb\n" gives "a" and "b".
std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        auto end = text.find('\n');
        auto line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

template <std::size_t N>
void copy_bytes(std::array<std::uint8_t, N>& out, std::string_view bytes) {
    // Copies N bytes without a length check, so callers must test the decoded size first.
    std::memcpy(out.data(), bytes.data(), N);
}

const unsigned char* bytes_of(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

} // namespace

Result<std::string> decode_base64(std::string_view text) {
    ensure_sodium();
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    // Leaves room for the longest possible result: 8 characters decode to at most 6 bytes, and 9
    // are reserved. The real length is set after decoding.
    std::string bytes(text.size() / 4 * 3 + 3, '\0');
    std::size_t length = 0;
    const char* end = nullptr;
    // When given an end pointer, libsodium can stop at a foreign character and still report
    // success, so the text is accepted only if the end was reached as well.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                          nullptr, &length, &end, sodium_base64_VARIANT_ORIGINAL) != 0 ||
        end != text.data() + text.size()) {
        return make_error("invalid Base64 text");
    }
    bytes.resize(length);
    return bytes;
}

Result<MinisignPublicKey> parse_minisign_public_key(std::string_view file_text) {
    auto invalid = [](const std::string& why) { return make_error("Invalid minisign public key: " + why); };
    auto lines = lines_of(file_text);
    if (lines.size() < 2 || !starts_with(lines[0], kUntrustedPrefix)) return invalid("not a public key file");
    auto decoded = decode_base64(lines[1]);
    if (!decoded) return invalid(decoded.error());
    const std::string& bytes = decoded.value();
    // The 42 bytes are 2 for the algorithm, 8 for the key id and 32 for the key.
    if (bytes.size() != 42 || bytes.compare(0, 2, "Ed") != 0) return invalid("not an Ed25519 key");
    MinisignPublicKey key;
    copy_bytes(key.key_id, std::string_view(bytes).substr(2, 8));
    copy_bytes(key.key, std::string_view(bytes).substr(10, 32));
    return key;
}

Result<MinisignSignature> parse_minisign_signature(std::string_view file_text) {
    auto invalid = [](const std::string& why) { return make_error("Invalid minisign signature: " + why); };
    auto lines = lines_of(file_text);
    if (lines.size() < 4 || !starts_with(lines[0], kUntrustedPrefix) || !starts_with(lines[2], kTrustedPrefix)) {
        return invalid("not a signature file");
    }
    auto signature_bytes = decode_base64(lines[1]);
    if (!signature_bytes) return invalid(signature_bytes.error());
    const std::string& bytes = signature_bytes.value();
    // The 74 bytes are 2 for the algorithm, 8 for the key id and 64 for the signature.
    if (bytes.size() != 74) return invalid("wrong signature length");

    MinisignSignature signature;
    if (bytes.compare(0, 2, "ED") == 0) {
        signature.prehashed = true;
    } else if (bytes.compare(0, 2, "Ed") != 0) {
        return invalid("unknown signature algorithm");
    }
    copy_bytes(signature.key_id, std::string_view(bytes).substr(2, 8));
    copy_bytes(signature.signature, std::string_view(bytes).substr(10, 64));
    // The prefix is cut off because the global signature covers only the comment's own text.
    signature.trusted_comment = std::string(lines[2].substr(kTrustedPrefix.size()));

    auto global = decode_base64(lines[3]);
    if (!global) return invalid(global.error());
    if (global.value().size() != 64) return invalid("wrong global signature length");
    copy_bytes(signature.global_signature, global.value());
    return signature;
}

Result<void> verify_minisign(const MinisignPublicKey& key, const MinisignSignature& signature, std::string_view data) {
    ensure_sodium();
    // Comparing ids gives a clearer message for a wrong key; the proof lies in the two checks
    // below.
    if (signature.key_id != key.key_id) return make_error("The signature was made with another key");

    // Declared outside the branch because the message pointer may refer to it until the check
    // below is done.
    std::array<unsigned char, crypto_generichash_BYTES_MAX> hash{};
    const unsigned char* message = bytes_of(data);
    std::size_t message_length = data.size();
    if (signature.prehashed) {
        crypto_generichash(hash.data(), hash.size(), message, message_length, nullptr, 0);
        message = hash.data();
        message_length = hash.size();
    }
    if (crypto_sign_verify_detached(signature.signature.data(), message, message_length, key.key.data()) != 0) {
        return make_error("The signature does not match the signed data");
    }

    // The signed bytes are the 64 raw signature bytes followed directly by the comment, so a
    // 10-character comment makes a 74-byte message. Including the signature ties the comment to
    // it: the comment cannot be moved to another signature.
    std::string global_message(reinterpret_cast<const char*>(signature.signature.data()), signature.signature.size());
    global_message += signature.trusted_comment;
    if (crypto_sign_verify_detached(signature.global_signature.data(), bytes_of(global_message), global_message.size(),
                                    key.key.data()) != 0) {
        return make_error("The signature's trusted comment has been altered");
    }
    return {};
}

} // namespace quillmar::context
