#include "platform/process.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/linux/user_umask.h"
#include "platform/os_error.h"

namespace quillmar::platform {

namespace {

// Runs in the forked child: only async-signal-safe calls until exec. A
// failed exec sends its errno up the close-on-exec pipe.
[[noreturn]] void exec_child(const char* program, char* const* argv, mode_t mask, int report_fd) {
    ::umask(mask);
    ::execvp(program, argv);
    int error = errno;
    (void)!::write(report_fd, &error, sizeof error);
    ::_exit(127);
}

// The child's exec error, or 0 once the pipe closes on a successful exec.
int read_exec_error(int report_fd) {
    int error = 0;
    ssize_t got;
    do {
        got = ::read(report_fd, &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    return got == static_cast<ssize_t>(sizeof error) ? error : 0;
}

} // namespace

Result<void> start_detached(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // A fork rather than posix_spawn: the program gets the user's own
    // file-creation mask back, not the one the host keeps for its files.
    const mode_t mask = linux_platform::user_umask();
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return make_error(last_os_error_text());
    pid_t pid = ::fork();
    if (pid == 0) exec_child(program.c_str(), argv.data(), mask, report[1]);
    int fork_error = errno;
    ::close(report[1]);
    if (pid < 0) {
        ::close(report[0]);
        return make_error(os_error_text(fork_error));
    }
    int exec_error = read_exec_error(report[0]);
    ::close(report[0]);

    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    if (exec_error != 0) return make_error(os_error_text(exec_error));
    return {};
}

Result<void> open_with_default_handler(const std::string& target) { return start_detached("xdg-open", {target}); }

Result<ProgramImage> current_program() {
    std::error_code error;
    auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return make_error("Cannot find the running executable: " + os_error_text(error));
    std::ifstream cmdline("/proc/self/cmdline", std::ios::binary);
    if (!cmdline) return make_error("Cannot read the program's arguments: " + os_error_text(errno));
    const std::string text((std::istreambuf_iterator<char>(cmdline)), std::istreambuf_iterator<char>());
    ProgramImage image{executable.string(), {}};
    // NUL-terminated arguments; the first is the program's own name.
    std::size_t start = text.find('\0');
    while (start != std::string::npos && start + 1 < text.size()) {
        const std::size_t end = text.find('\0', start + 1);
        image.arguments.push_back(text.substr(start + 1, end - start - 1));
        start = end;
    }
    return image;
}

} // namespace quillmar::platform
