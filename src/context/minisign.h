#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/result.h"

namespace quillmar::context {

struct MinisignPublicKey {
    std::array<std::uint8_t, 8> key_id{};
    std::array<std::uint8_t, 32> key{};
};

struct MinisignSignature {
    bool prehashed = false;  // "ED": the signature covers the BLAKE2b-512 hash of the file
    std::array<std::uint8_t, 8> key_id{};
    std::array<std::uint8_t, 64> signature{};
    std::string trusted_comment;
    std::array<std::uint8_t, 64> global_signature{};
};

// The text of a public key file: a comment line, then the key line.
Result<MinisignPublicKey> parse_minisign_public_key(std::string_view file_text);

// The text of a signature file: untrusted comment, signature, trusted
// comment, global signature.
Result<MinisignSignature> parse_minisign_signature(std::string_view file_text);

// Checks that the key made the signature, that the signature covers the data
// (in the legacy or the prehashed form) and that the trusted comment is the
// one that was signed with it.
Result<void> verify_minisign(const MinisignPublicKey& key, const MinisignSignature& signature, std::string_view data);

// Standard Base64 (with padding) to bytes; line breaks around it are allowed.
Result<std::string> decode_base64(std::string_view text);

} // namespace quillmar::context
