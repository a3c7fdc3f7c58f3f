// The real program reading its update feed from a test's server: the feed's
// address, the signing key and the certificate authority to trust come from
// QUILLMAR_TEST_UPDATE_ENDPOINT, QUILLMAR_TEST_UPDATE_PUBKEY and
// QUILLMAR_TEST_UPDATE_CA_FILE. Only this test build reads them.
#include <cstdlib>

#include "context/app_config.h"
#include "main/entry.h"

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

} // namespace

int main() {
    return quillmar::run_program([] {
        auto context = quillmar::context::build_app_context();
        auto& updater = context.config.updater;
        updater.endpoints = {variable("QUILLMAR_TEST_UPDATE_ENDPOINT")};
        updater.pubkey = variable("QUILLMAR_TEST_UPDATE_PUBKEY");
        updater.ca_file = variable("QUILLMAR_TEST_UPDATE_CA_FILE");
        return context;
    });
}
