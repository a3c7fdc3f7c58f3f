/*
 * Starts a program with fork and execve and collects its end with waitpid. The argument and
 * environment arrays are built before the fork, so the child has only system calls left to make.
 * Once exit_code_ is set, wait_exit() and kill() return early, so a pid that was already reaped is
 * not waited for or signalled again.
 */
#include "program/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace quillmar::testing {
namespace {

std::vector<std::string> merged_environment(const std::map<std::string, std::string>& env) {
    std::vector<std::string> out;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        // An inherited variable is dropped even when its new value is empty, and the loop below
        // then adds nothing: {"A", ""} unsets A.
        if (env.count(name) == 0) out.push_back(text);
    }
    for (const auto& [name, value] : env) {
        if (!value.empty()) out.push_back(name + "=" + value);
    }
    return out;
}

std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    // The pointers refer into the strings, so texts must stay alive and unchanged until execve.
    for (auto& text : texts) out.push_back(text.data());
    out.push_back(nullptr);
    return out;
}

} // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::map<std::string, std::string>& env, const std::string& stderr_file) {
    std::vector<std::string> argv_texts{program};
    argv_texts.insert(argv_texts.end(), args.begin(), args.end());
    auto env_texts = merged_environment(env);
    auto argv = pointers(argv_texts);
    auto envp = pointers(env_texts);
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("cannot start " + program);
    if (pid_ == 0) {
        // The child must not outlive a test that died: ctest would wait for it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (!stderr_file.empty()) {
            const int fd = open(stderr_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd < 0 || dup2(fd, STDERR_FILENO) < 0) _exit(126);
            close(fd);
        }
        execve(program.c_str(), argv.data(), envp.data());
        // Reached only when execve fails. _exit skips the exit handlers and stdio buffers copied
        // from the test process.
        _exit(127);
    }
}

ChildProcess::~ChildProcess() { kill(); }

std::optional<int> ChildProcess::wait_exit(std::chrono::milliseconds timeout) {
    if (exit_code_ || pid_ < 0) return exit_code_;
    const bool ended = eventually(
        [&] {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
            // Death by signal 9 reads as 137.
            exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return true;
        },
        timeout);
    return ended ? exit_code_ : std::nullopt;
}

void ChildProcess::kill() {
    if (exit_code_ || pid_ < 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    // The blocking wait reaps the child, so no zombie stays behind.
    waitpid(pid_, &status, 0);
    exit_code_ = 128 + SIGKILL;
}

} // namespace quillmar::testing
