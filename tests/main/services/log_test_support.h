#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace quillmar::testing {

// Every folder variable the logs could fall back on, cleared, with the log
// base (LOCALAPPDATA) inside a fresh temp folder.
class LogFolderFixture {
protected:
    LogFolderFixture() {
        for (const char* name : {"LOCALAPPDATA", "APPDATA", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "HOME", "USERPROFILE"}) {
            env.unset(name);
        }
        env.set("LOCALAPPDATA", (temp.path() / "local").string());
    }

    std::filesystem::path logs() const { return temp.path() / "local" / "Quillmar" / "logs"; }

    TempDir temp;
    ScopedEnv env;
};

// Sets a file's last modification to this many seconds before now
// (negative: in the future), keeping now's fraction of a second.
inline void set_age(const std::filesystem::path& path, long long seconds_ago) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    timespec times[2] = {now, now};
    times[1].tv_sec -= seconds_ago;
    utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

inline void set_modified(const std::filesystem::path& path, long long unix_seconds) {
    timespec times[2] = {{unix_seconds, 0}, {unix_seconds, 0}};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// A sparse file of the given size.
inline void make_sized_file(const std::filesystem::path& path, std::uintmax_t size) {
    write_file(path, "");
    std::filesystem::resize_file(path, size);
}

} // namespace quillmar::testing
