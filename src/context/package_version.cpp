#include "context/package_version.h"

#include "common/panic.h"
#include "context/package_identity.h"

namespace quillmar::context {

SemVer compiled_package_version() {
    auto version = SemVer::parse(compiled_package_identity().version);
    // The text is compiled in; an unparseable one is a build fault.
    if (!version) panic("the package version is not a semantic version: " + version.error());
    return std::move(version).value();
}

} // namespace quillmar::context
