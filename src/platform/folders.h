#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "common/result.h"

namespace quillmar::platform {

// The user's folders as the host's services name them. Each is read from
// the environment at every call. A variable that is unset, empty, relative
// or not valid UTF-8 counts as unset.

// LOCALAPPDATA: the base of the logs and of the key-value storage.
std::optional<std::filesystem::path> local_app_data_dir();
// APPDATA: the second choice of both.
std::optional<std::filesystem::path> app_data_dir();
// HOME: the third base of the key-value storage.
std::optional<std::filesystem::path> home_dir();
// USERPROFILE: its Downloads folder receives the diagnostics archive.
std::optional<std::filesystem::path> user_profile_dir();

// The Local AppData known folder (offline-sale files, browser profile):
// never taken from LOCALAPPDATA. Fails with "unknown path".
Result<std::filesystem::path> local_app_data_known_folder();

// A variable's value when it names an absolute folder in valid UTF-8.
std::optional<std::filesystem::path> absolute_folder_variable(const char* name);

} // namespace quillmar::platform
