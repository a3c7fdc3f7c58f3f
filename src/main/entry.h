#pragma once

#include "context/app_config.h"

namespace quillmar {

// The whole life of the program, from the panic hook to the end of the
// event loop; returns the process's exit code.
int run_program(context::AppContext (*build_context)());

} // namespace quillmar
