#include "platform/linux/shell/render_mode.h"

#include <system_error>

#include <glib.h>

namespace quillmar::platform::linux_shell {

bool has_gpu_render_node(const std::filesystem::path& dri) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(dri, error), end; !error && it != end; it.increment(error)) {
        if (it->path().filename().string().starts_with("renderD")) return true;
    }
    return false;
}

void draw_without_compositing_unless_gpu() {
    // The engine's own switch; its processes take it from the environment.
    if (!has_gpu_render_node()) g_setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", FALSE);
}

} // namespace quillmar::platform::linux_shell
