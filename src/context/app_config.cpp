/*
 * Assembles the compiled-in settings into the values the application starts from.
 * compiled_app_config fills one AppConfig with a single main window, and build_app_context joins
 * it with the package identity, version, icon, assets and permissions.
 */
#include "context/app_config.h"

#include "context/deep_link.h"
#include "context/package_version.h"

namespace quillmar::context {
namespace {

constexpr const char* kProductName = "Quillmar Business Solution";

WindowConfig main_window() {
    WindowConfig main;
    // Must stay equal to kMainWindowLabel.
    main.label = "main";
    main.url = "index.html";
    main.title = kProductName;
    main.width = 1200.0;
    main.height = 820.0;
    return main;
}

} // namespace

AppConfig compiled_app_config() {
    AppConfig config;
    config.product_name = kProductName;
    config.main_binary_name = "quillmar-cloud";
    config.version = "2.53.4675";
    config.identifier = "com.dornvale.quillmar";
    config.windows.push_back(main_window());
    config.updater = default_updater_settings();
    config.deep_link_schemes = deep_link_schemes();
    return config;
}

AppContext build_app_context(const EmbeddedAssetTable& assets) {
    // The values follow AppContext's member order; the asset table is held by pointer, not copied.
    return AppContext{compiled_app_config(), compiled_package_identity(), compiled_package_version(),
                      default_window_icon(), &assets, build_permission_authority()};
}

std::string start_path(const WindowConfig& window) {
    // "index.html" gives "/", "print" gives "/print", and "/print" stays as it is.
    if (window.url == "index.html") return "/";
    return window.url.starts_with("/") ? window.url : "/" + window.url;
}

} // namespace quillmar::context
