#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "context/embedded_asset_table.h"
#include "context/package_identity.h"
#include "context/permission_authority.h"
#include "context/semver.h"
#include "context/updater_settings.h"
#include "context/window_icon.h"

// The application's compiled-in configuration: its identity, its windows and
// where the web views keep their browser profile. The security settings are
// all "off": no content-security policy (served pages carry none), no
// prototype freezing, no custom headers, no asset protocol, and the page
// talks to the bridge directly. The developer tools and the engine's own
// drag-and-drop and zoom handling stay off in every web view.
namespace quillmar::context {

// The window that shows the page, the only one whose page reaches the
// program's own commands and saves files.
inline constexpr const char* kMainWindowLabel = "main";

struct WindowConfig {
    std::string label;
    // Relative to the page's origin; "index.html" opens the origin's root.
    std::string url;
    // An address outside the page's origin, opened instead of url when set
    // (the hidden print web view's about:blank); such a window does not show
    // the page and has no bridge.
    std::string external_url;
    std::string title;
    double width = 800.0;
    double height = 600.0;
    bool resizable = true;
    bool decorations = true;
    bool visible = true;
    bool focus = true;
    // Drawn off screen and never displayed (the hidden print web view): a
    // window that is merely not shown runs no animation frames.
    bool offscreen = false;
};

struct AppConfig {
    std::string product_name;
    std::string main_binary_name;
    std::string version;
    // Names the web views' data folder (the browser profile) directly in the
    // Local AppData known folder.
    std::string identifier;
    std::vector<WindowConfig> windows;
    // The plugins' settings: the update feed and the link schemes.
    UpdaterSettings updater;
    std::vector<std::string> deep_link_schemes;
    // A start whose main window has not drawn its page by then has failed:
    // far beyond a start on a busy machine.
    std::chrono::seconds start_draw_bound{120};
};

AppConfig compiled_app_config();

// Everything the application is built from, compiled in and built once per
// start on the context thread; read-only afterwards.
struct AppContext {
    AppConfig config;
    PackageIdentity package;
    // The package version as the updater compares it.
    SemVer version;
    std::span<const std::uint8_t, kWindowIconSide * kWindowIconSide * 4> default_window_icon;
    const EmbeddedAssetTable* assets;
    PermissionAuthority authority;
};

// Over the given page assets, which must outlive the context. A failure
// (which the constant data cannot cause) is a panic.
AppContext build_app_context(const EmbeddedAssetTable& assets);
// Over the page compiled into the program.
AppContext build_app_context();

// The start page as a path of the page's origin: "index.html" is the root.
std::string start_path(const WindowConfig& window);

} // namespace quillmar::context
