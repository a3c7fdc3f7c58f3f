#pragma once

#include <chrono>
#include <thread>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quillmar::testing {

// A program the test started, with the environment it was given. Killed
// when the test is done with it, so a stuck GUI cannot outlive the test.
class ChildProcess {
public:
    // env: variables to set (an empty value unsets the variable);
    // stderr_file: where its standard error goes, when given.
    ChildProcess(const std::string& program, const std::vector<std::string>& args,
                 const std::map<std::string, std::string>& env, const std::string& stderr_file = "");
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // The exit code, or nullopt when it has not ended within the time
    // (a signal death reads as 128 + the signal).
    std::optional<int> wait_exit(std::chrono::milliseconds timeout);
    void kill();
    int pid() const { return pid_; }

private:
    int pid_ = -1;
    std::optional<int> exit_code_;
};

// Polls until check() holds or the time is up.
template <typename Check>
bool eventually(Check check, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (check()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return check();
}

} // namespace quillmar::testing
