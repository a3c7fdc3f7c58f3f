// The real program whose bridge key is QUILLMAR_TEST_BRIDGE_KEY instead of a
// fresh one, so a test can hand a frame the real key. Only this test build
// reads it.
#include <cstdlib>
#include <string>

#include "context/app_config.h"
#include "main/entry.h"

int main() {
    return quillmar::run_program_with_bridge_key(
        [] { return quillmar::context::build_app_context(); },
        [] {
            const char* key = std::getenv("QUILLMAR_TEST_BRIDGE_KEY");
            return std::string(key != nullptr ? key : "");
        });
}
