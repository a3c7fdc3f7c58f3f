/*
 * Holds the build's identity as compiled-in text; the version must parse as a semantic version, or
 * compiled_package_version() panics.
 */
#pragma once

#include <string>

namespace quillmar {

struct PackageIdentity {
    std::string name;
    std::string version;
    std::string description;
    std::string source_package_name;
};

inline PackageIdentity compiled_package_identity() {
    return PackageIdentity{"Quillmar Business Solution", "2.53.4675", "", "quillmar_cloud"};
}

} // namespace quillmar
