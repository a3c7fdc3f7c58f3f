#include "context/package_version.h"

#include <cstdlib>

#include "context/package_identity.h"

namespace quillmar::context {

SemVer compiled_package_version() {
    auto version = SemVer::parse(compiled_package_identity().version);
    // The text is compiled in; an unparseable one is a build fault.
    if (!version) std::abort();
    return std::move(version).value();
}

} // namespace quillmar::context
