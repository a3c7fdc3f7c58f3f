/*
 * Finds the user's base folders from environment variables, falling back to the XDG variables and
 * HOME. An unusable value counts as unset, so the search moves on to the next choice. The
 * known-folder lookup skips LOCALAPPDATA and can end at the password database. No lookup checks
 * that the folder exists.
 */
#include "platform/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <vector>

#include "common/utf8.h"

namespace quillmar::platform {
namespace fs = std::filesystem;

std::optional<fs::path> absolute_folder_variable(const char* name) {
    const char* raw = std::getenv(name);
    if (raw == nullptr) return std::nullopt;
    std::string_view value(raw);
    // A relative value such as "data" would depend on the current directory, so it is refused.
    if (value.empty() || value.front() != '/' || !is_valid_utf8(value)) return std::nullopt;
    return fs::path(std::string(value));
}

namespace {

std::optional<fs::path> home_data_dir() {
    if (auto home = absolute_folder_variable("HOME")) return *home / ".local" / "share";
    return std::nullopt;
}

std::optional<fs::path> first_of(std::optional<fs::path> a, std::optional<fs::path> b) {
    return a ? a : b;
}

std::optional<fs::path> password_database_home() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf answers -1 when the system names no limit; 16384 bytes are used then.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives a return of 0 with found still null, so both are tested.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) {
        return std::nullopt;
    }
    std::string_view dir(found->pw_dir ? found->pw_dir : "");
    if (dir.empty() || dir.front() != '/' || !is_valid_utf8(dir)) return std::nullopt;
    // pw_dir points into buffer, so the text is copied before buffer goes away.
    return fs::path(std::string(dir));
}

} // namespace

std::optional<fs::path> local_app_data_dir() {
    if (auto dir = absolute_folder_variable("LOCALAPPDATA")) return dir;
    // With only HOME=/home/u set, the answer is /home/u/.local/share.
    return first_of(absolute_folder_variable("XDG_DATA_HOME"), home_data_dir());
}

std::optional<fs::path> app_data_dir() {
    if (auto dir = absolute_folder_variable("APPDATA")) return dir;
    if (auto dir = absolute_folder_variable("XDG_CONFIG_HOME")) return dir;
    if (auto home = absolute_folder_variable("HOME")) return *home / ".config";
    return std::nullopt;
}

std::optional<fs::path> home_dir() { return absolute_folder_variable("HOME"); }

std::optional<fs::path> user_profile_dir() {
    return first_of(absolute_folder_variable("USERPROFILE"), absolute_folder_variable("HOME"));
}

Result<fs::path> local_app_data_known_folder() {
    if (auto dir = first_of(absolute_folder_variable("XDG_DATA_HOME"), home_data_dir())) return *dir;
    // Reached when neither XDG_DATA_HOME nor HOME is usable.
    if (auto home = password_database_home()) return *home / ".local" / "share";
    return make_error("unknown path");
}

} // namespace quillmar::platform
