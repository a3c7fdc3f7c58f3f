#include "platform/process.h"

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/os_error.h"

extern char** environ;

namespace quillmar::platform {

Result<void> start_detached(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    // glibc's posix_spawnp reports a failed exec (missing program) as its result.
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) return make_error(os_error_text(rc));

    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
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
