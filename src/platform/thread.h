#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "common/result.h"

namespace quillmar::platform {

enum class ThreadEnd { finished, panicked };

// Runs body on a new named thread with the given stack size and waits for
// it. Fails with the system's error text when the thread cannot be created.
Result<ThreadEnd> run_on_joined_thread(const std::string& name, std::size_t stack_bytes,
                                       const std::function<void()>& body);

// The calling thread's name as the system keeps it; empty when it has none.
std::string current_thread_name();

} // namespace quillmar::platform
