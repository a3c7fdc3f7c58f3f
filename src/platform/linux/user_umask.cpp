#include "platform/linux/user_umask.h"

#include <sys/stat.h>

namespace quillmar::platform::linux_platform {
namespace {

// Read once at the first call: umask(2) has no way to read without setting.
mode_t read_started_umask() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

mode_t& started_umask() {
    static mode_t mask = read_started_umask();
    return mask;
}

} // namespace

void restrict_umask() {
    (void)started_umask();
    ::umask(077);
}

mode_t user_umask() { return started_umask(); }

} // namespace quillmar::platform::linux_platform
