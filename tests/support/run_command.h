#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace quillmar::testing {

// Runs a shell command line; a failing command fails the test that ran it.
inline bool run_command(const std::string& command_line) {
    int status = std::system(command_line.c_str());
    if (status != 0) ADD_FAILURE() << "command failed (" << status << "): " << command_line;
    return status == 0;
}

// The standard output of a shell command line (poppler's tools, for one).
inline std::string command_output(const std::string& command_line) {
    std::string out;
    if (FILE* pipe = popen(command_line.c_str(), "r")) {
        char buffer[4096];
        while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

} // namespace quillmar::testing
