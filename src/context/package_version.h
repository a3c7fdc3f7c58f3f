#pragma once

#include "context/semver.h"

namespace quillmar::context {

// The package version of this build, parsed from the compiled-in identity.
SemVer compiled_package_version();

} // namespace quillmar::context
