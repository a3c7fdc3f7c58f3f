#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace quillmar::testing {

// Runs a shell command line; a failing command fails the test that ran it.
inline bool run_command(const std::string& command_line) {
    int status = std::system(command_line.c_str());
    if (status != 0) ADD_FAILURE() << "command failed (" << status << "): " << command_line;
    return status == 0;
}

} // namespace quillmar::testing
