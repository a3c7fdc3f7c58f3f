#pragma once

#include <sys/types.h>

// The process's file-creation mask: owner-only for the program's own files,
// the user's own for the programs it starts.
namespace quillmar::platform::linux_platform {

// Sets the mask to owner-only, keeping the one the program was started with.
void restrict_umask();
// The mask the program was started with.
mode_t user_umask();

} // namespace quillmar::platform::linux_platform
