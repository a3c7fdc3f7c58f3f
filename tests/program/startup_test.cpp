// The program's start on a display that drops connections: a plain Xvfb
// (without -noreset) restarts whenever its last client leaves, and a second
// client connects and leaves all the time, so some starts meet a restart.
// Every start must end with the page drawn or with its reason on standard
// error, never silently.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "program/child_process.h"
#include "program/program_env.h"
#include "program/x11_window.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace quillmar::testing {
namespace {

using namespace std::chrono_literals;

constexpr int kStarts = 50;
// The program's own bound for its page to draw (120 s) and a margin: a start
// still running after that hangs.
constexpr auto kStartTime = 150s;

// A private Xvfb without -noreset; its display name once it takes clients.
class PlainXvfb {
public:
    PlainXvfb() {
        int ready[2];
        if (pipe(ready) != 0) return;
        server_.emplace("/usr/bin/Xvfb",
                        std::vector<std::string>{"-displayfd", std::to_string(ready[1]), "-screen", "0", "1600x1200x24",
                                                 "-nolisten", "tcp"},
                        std::map<std::string, std::string>{}, "/dev/null");
        close(ready[1]);
        char number[16] = {};
        const ssize_t got = read(ready[0], number, sizeof number - 1);
        close(ready[0]);
        if (got > 0) display_ = ":" + std::string(number, static_cast<std::size_t>(got - (number[got - 1] == '\n')));
    }
    const std::string& display() const { return display_; }

private:
    std::optional<ChildProcess> server_;
    std::string display_;
};

TEST(ProgramStart, OnADisplayThatDropsConnectionsEveryStartDrawsThePageOrSaysWhy) {
    PlainXvfb xvfb;
    ASSERT_FALSE(xvfb.display().empty()) << "Xvfb did not start";
    ScopedEnv display;
    display.set("DISPLAY", xvfb.display());

    std::atomic<bool> done{false};
    std::thread other_client([&] {
        while (!done) {
            if (Display* connection = XOpenDisplay(nullptr)) XCloseDisplay(connection);
            std::this_thread::sleep_for(5ms);
        }
    });
    // Also when an assertion ends the test early.
    struct Joined {
        std::atomic<bool>& done;
        std::thread& thread;
        ~Joined() {
            done = true;
            thread.join();
        }
    } joined{done, other_client};

    int drawn = 0, said_why = 0;
    for (int start = 0; start < kStarts; ++start) {
        TempDir dir;
        const std::string stderr_file = (dir.path() / "stderr").string();
        ChildProcess program(QUILLMAR_PROGRAM, {}, user_folders_env(dir.path(), false), stderr_file);
        std::optional<int> exit_code;
        bool window_seen = false;
        // Looked at with a fresh connection each time, as an outside watcher does.
        const bool shown = eventually(
            [&] {
                auto window = X11Window::find("Quillmar Business Solution", program.pid());
                window_seen = window_seen || window.has_value();
                if (window && window->shows_colour(kSetUpGateColours)) return true;
                exit_code = program.wait_exit(0ms);
                return exit_code.has_value();
            },
            kStartTime);
        if (shown && !exit_code) {
            ++drawn;
            continue;
        }
        ASSERT_TRUE(exit_code.has_value()) << "start " << start << " neither drew the page nor ended ("
                                           << (window_seen ? "its window was there" : "no window") << "): "
                                           << read_file(stderr_file);
        const std::string reason = read_file(stderr_file);
        EXPECT_NE(*exit_code, 0) << "start " << start;
        // Ours ("... runtime failed: cannot open display: :N"), or the display
        // library's own when the connection broke after it was made. Other
        // libraries write warnings there too, so a bare non-empty text is no reason.
        EXPECT_TRUE(std::regex_search(reason, std::regex("runtime failed: |display|X connection|panicked")))
            << "start " << start << " ended with " << *exit_code << " without its reason: " << reason;
        ++said_why;
    }
    std::printf("%d starts drew the page, %d ended with their reason\n", drawn, said_why);
}

TEST(ProgramStart, APageThatNeverDrawsEndsTheStartWithItsReason) {
    TempDir dir;
    const std::string stderr_file = (dir.path() / "stderr").string();
    ChildProcess program(QUILLMAR_PROGRAM_WITH_BLANK_PAGE, {}, user_folders_env(dir.path(), false), stderr_file);
    // Its bound is 3 s; the rest is a busy machine's start.
    const auto exit_code = program.wait_exit(60s);
    ASSERT_TRUE(exit_code.has_value()) << "the start hangs: " << read_file(stderr_file);
    EXPECT_EQ(*exit_code, 1);
    EXPECT_NE(read_file(stderr_file).find("Quillmar shell runtime failed: the page did not draw within 3 seconds\n"),
              std::string::npos)
        << read_file(stderr_file);
    EXPECT_NE(read_file(dir.path() / "local" / "Quillmar" / "logs" / "startup.log")
                  .find("Quillmar shell runtime failed: the page did not draw within 3 seconds"),
              std::string::npos);
}

} // namespace
} // namespace quillmar::testing
