#pragma once

#include <filesystem>

namespace quillmar::platform::linux_shell {

// True when `dri` holds a DRM render node (renderD...), that is when the
// machine has a GPU the web engine can draw with.
bool has_gpu_render_node(const std::filesystem::path& dri = "/dev/dri");

// Before the web engine starts: without a GPU, accelerated compositing
// draws through a software GL, and setting it up and drawing through it
// puts the first frame of a start well behind the engine's own CPU drawing
// (about a quarter of a start under Xvfb). A choice the user made in the
// environment stands.
void draw_without_compositing_unless_gpu();

} // namespace quillmar::platform::linux_shell
