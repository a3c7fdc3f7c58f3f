/*
 * Checks the context compiled into the program: its identity and update settings, the embedded
 * start page, which window may call a command, and the default icon. Expected values are literals,
 * so a change to the built-in settings must be matched here.
 */
#include "context/app_config.h"

#include <gtest/gtest.h>

namespace quillmar::context {
namespace {

TEST(AppContextTest, CarriesTheCompiledInParts) {
    const AppContext context = build_app_context();
    EXPECT_EQ(context.version.to_string(), "2.53.4675");
    EXPECT_EQ(context.package.name, "Quillmar Business Solution");
    EXPECT_EQ(context.package.source_package_name, "quillmar_cloud");
    EXPECT_EQ(context.config.deep_link_schemes, std::vector<std::string>{"quillmar"});
    EXPECT_EQ(context.config.updater.endpoints,
              std::vector<std::string>{"https://updates.quillmar.dornvale-cloud.com/apps/cloud/latest.json"});
    EXPECT_EQ(context.config.updater.pubkey.size(), 152u);
    EXPECT_FALSE(context.config.updater.ca_file.has_value());

    // Ends the test on null, as the next line goes through the pointer.
    ASSERT_NE(context.assets, nullptr);
    auto shell = context.assets->get("/index.html");
    // A lookup can fail, or succeed and find nothing; && keeps value() from being asked after a
    // failure.
    ASSERT_TRUE(shell.ok() && shell.value().has_value());

    EXPECT_TRUE(context.authority.check("plugin:app|version", "main", "quillmar-app://localhost/").ok());
    // Command and address are the same as above, so it is the window label that decides.
    EXPECT_EQ(context.authority.check("plugin:app|version", "quillmar-print-worker", "quillmar-app://localhost/").error(),
              "Command plugin:app|version not allowed by ACL");
}

// Transparent corners, so the icon reads as a rounded square on any panel.
TEST(AppContextTest, TheDefaultWindowIconIsSixteenPixelsSquareInRgba) {
    const auto icon = build_app_context().default_window_icon;
    EXPECT_EQ(icon.size(), 16u * 16u * 4u);
    EXPECT_EQ(icon[3], 0x00);                        // top-left corner: transparent
    // Row 8, column 0 is pixel 128, and its alpha is byte 515 of the 1024.
    EXPECT_EQ(icon[(8 * 16 + 0) * 4 + 3], 0xff);     // left edge: opaque
    EXPECT_EQ(icon.data(), build_app_context().default_window_icon.data());  // constant data, not a copy
}

} // namespace
} // namespace quillmar::context
