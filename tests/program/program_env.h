/*
 * Creates a program's user folders beneath one root and returns the environment that points at
 * them, so a test can later look for what the program wrote under that same root.
 */
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace quillmar::testing {

// The user folders of a started program, all inside `root`, created here.
inline std::map<std::string, std::string> user_folders_env(const std::filesystem::path& root, bool automation) {
    for (const char* folder : {"home", "local", "data", "config", "cache"}) {
        std::filesystem::create_directories(root / folder);
    }
    // Without automation the variable is present but empty, not left out.
    return {
        {"HOME", (root / "home").string()},
        {"USERPROFILE", (root / "home").string()},
        {"LOCALAPPDATA", (root / "local").string()},
        {"APPDATA", ""},
        {"XDG_DATA_HOME", (root / "data").string()},
        {"XDG_CONFIG_HOME", (root / "config").string()},
        {"XDG_CACHE_HOME", (root / "cache").string()},
        {"QUILLMAR_WEBVIEW_AUTOMATION", automation ? "true" : ""},
    };
}

} // namespace quillmar::testing
