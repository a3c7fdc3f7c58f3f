#pragma once

#include <filesystem>

#include "platform/updates.h"

namespace quillmar::platform {

// Installs a package of the Linux build: a gzip'd tar holding the one
// executable. The new executable is written beside the target, flushed, made
// executable and renamed over it, so the target is either the old program or
// the whole new one. On any failure nothing is replaced.
class ExecutableInstaller : public PackageInstaller {
public:
    explicit ExecutableInstaller(std::filesystem::path target) : target_(std::move(target)) {}

    Result<void> install(std::string_view package) override;

private:
    std::filesystem::path target_;
};

// The one regular file of a gzip'd tar package.
Result<std::string> read_package_executable(std::string_view package);

} // namespace quillmar::platform
