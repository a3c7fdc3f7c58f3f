#pragma once

#include <glib.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "support/run_command.h"
#include "support/temp_dir.h"

namespace quillmar::testing {

inline std::string base64_text(std::string_view bytes) {
    gchar* encoded = g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    std::string text(encoded);
    g_free(encoded);
    return text;
}

// A minisign key pair made for one test with Debian's minisign, unencrypted.
class MinisignKeyPair {
public:
    MinisignKeyPair(const std::filesystem::path& folder, const std::string& name)
        : public_file_(folder / (name + ".pub")), secret_file_(folder / (name + ".key")) {
        std::filesystem::create_directories(folder);
        run_command("minisign -G -W -p '" + public_file_.string() + "' -s '" + secret_file_.string() + "' >/dev/null");
    }

    std::string public_key_file() const { return read_file(public_file_); }
    std::string public_key_base64() const { return base64_text(public_key_file()); }

    // The signature file's text for a file, in the prehashed form or the
    // legacy one.
    std::string sign(const std::filesystem::path& file, bool legacy,
                     const std::string& trusted_comment = "timestamp:1 file:package") const {
        auto signature_file = file.string() + ".minisig";
        run_command("minisign -S -q " + std::string(legacy ? "-l " : "") + "-s '" + secret_file_.string() + "' -m '" +
                    file.string() + "' -x '" + signature_file + "' -t '" + trusted_comment + "'");
        return read_file(signature_file);
    }

private:
    std::filesystem::path public_file_;
    std::filesystem::path secret_file_;
};

} // namespace quillmar::testing
