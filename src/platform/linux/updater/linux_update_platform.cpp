/*
 * Supplies the Linux parts of an update step: each call builds a new libcurl transport or
 * executable installer, hands ownership to the caller and keeps no state between calls.
 */
#include "platform/linux/updater/linux_update_platform.h"

#include "platform/linux/updater/executable_installer.h"
#include "platform/linux/updater/https_transport.h"

namespace quillmar::platform {

std::unique_ptr<UpdateTransport> LinuxUpdatePlatform::transport(const std::optional<std::string>& ca_file) {
    HttpsOptions options;
    if (ca_file) options.ca_file = *ca_file;
    return std::make_unique<HttpsTransport>(std::move(options));
}

std::unique_ptr<PackageInstaller> LinuxUpdatePlatform::installer(const std::string& target) {
    return std::make_unique<ExecutableInstaller>(target);
}

} // namespace quillmar::platform
