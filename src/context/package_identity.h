#pragma once

#include <string>

namespace quillmar {

struct PackageIdentity {
    std::string name;
    std::string version;
};

inline PackageIdentity compiled_package_identity() {
    return PackageIdentity{"Quillmar Business Solution", "2.53.4675"};
}

} // namespace quillmar
