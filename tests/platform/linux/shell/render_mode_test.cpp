/*
 * Checks has_gpu_render_node on a made-up device folder that gains entries step by step: only a
 * renderD entry may turn the answer to true.
 */
#include "platform/linux/shell/render_mode.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.h"

namespace quillmar::platform::linux_shell {
namespace {

using quillmar::testing::TempDir;

TEST(RenderModeTest, OnlyARenderNodeCountsAsAGpu) {
    TempDir dir;
    const auto dri = dir.path() / "dri";
    EXPECT_FALSE(has_gpu_render_node(dri)) << "no folder";
    // The by-path folder stays for the later checks, so a subfolder must not count either.
    std::filesystem::create_directories(dri / "by-path");
    std::ofstream(dri / "card0").put('\n');
    EXPECT_FALSE(has_gpu_render_node(dri)) << "a display card alone";
    std::ofstream(dri / "renderD128").put('\n');
    EXPECT_TRUE(has_gpu_render_node(dri));
}

} // namespace
} // namespace quillmar::platform::linux_shell
