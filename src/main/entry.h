#pragma once

#include <string>

#include "context/app_config.h"

namespace quillmar {

// The whole life of the program, from the panic hook to the end of the
// event loop; returns the process's exit code.
int run_program(context::AppContext (*build_context)());

// As run_program, with the bridge key taken from bridge_key instead of
// drawn: for the test builds that hand a frame the real key.
int run_program_with_bridge_key(context::AppContext (*build_context)(), std::string (*bridge_key)());

} // namespace quillmar
