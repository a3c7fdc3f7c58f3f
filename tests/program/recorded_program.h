#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "program/child_process.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

namespace quillmar::testing {

inline std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

inline void write_executable(const std::filesystem::path& path, const std::string& text) {
    write_file(path, text);
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

// The program as WebKitWebDriver starts it: through a shell that records
// its process id, its arguments and its exit status, since the driver, not
// the test, is its parent. With `copy`, the program runs from a copy in the
// test's folder, which a restart or an update may replace.
class RecordedProgram {
public:
    RecordedProgram(const std::filesystem::path& folder, const std::string& program, bool copy) : folder_(folder) {
        std::filesystem::create_directories(folder / "install");
        executable_ = copy ? folder / "install" / "quillmar-cloud" : std::filesystem::path(program);
        if (copy) std::filesystem::copy_file(program, executable_);
        write_executable(wrapper(), "#!/bin/sh\nprintf '%s\\n' \"$@\" > " + quoted(folder / "arguments") + "\n" +
                                        quoted(executable_) + " \"$@\" &\necho $! > " + quoted(folder / "pid") +
                                        "\nwait $!\necho $? > " + quoted(folder / "status.part") + "\nmv " +
                                        quoted(folder / "status.part") + " " + quoted(folder / "status") + "\n");
    }

    std::filesystem::path wrapper() const { return folder_ / "start-program"; }
    const std::filesystem::path& executable() const { return executable_; }
    std::string arguments() const { return read_file(folder_ / "arguments"); }
    int pid() const { return std::stoi(read_file(folder_ / "pid")); }

    // The program's exit status once it has ended within the time.
    std::optional<int> wait_exit(std::chrono::milliseconds timeout) const {
        if (!eventually([&] { return std::filesystem::exists(folder_ / "status"); }, timeout)) return std::nullopt;
        return std::stoi(read_file(folder_ / "status"));
    }

private:
    std::filesystem::path folder_;
    std::filesystem::path executable_;
};

} // namespace quillmar::testing
