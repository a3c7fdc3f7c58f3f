#pragma once

#include "platform/updates.h"

namespace quillmar::platform {

// HTTPS through libcurl, and the executable replaced in place.
class LinuxUpdatePlatform final : public UpdatePlatform {
public:
    std::unique_ptr<UpdateTransport> transport(const std::optional<std::string>& ca_file) override;
    std::unique_ptr<PackageInstaller> installer(const std::string& target) override;
};

} // namespace quillmar::platform
