// The desktop shell beside a bare WebKitGTK program: cold start until the
// set-up gate is drawn against the bare program showing a trivial page and
// the same embedded page, and the bridge's round trip of quillmar_get_value
// against a bare message-with-reply echo. Needs a display (DISPLAY; an Xvfb
// with -noreset, see bench/with-display.sh); prints each pair's ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "program/child_process.h"
#include "program/web_driver.h"
#include "program/x11_window.h"
#include "support/temp_dir.h"

namespace {

using namespace quillmar::testing;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct Subject {
    const char* program;
    std::vector<std::string> args;
    const char* title;
};

const Subject kShell{QUILLMAR_PROGRAM, {}, "Quillmar Business Solution"};
const Subject kBare{BARE_WEBKIT_PAGE, {}, "Bare WebKit page"};
const Subject kBareTrivial{BARE_WEBKIT_PAGE, {"--trivial"}, "Bare WebKit page"};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The user folders under dir, made when missing: a new dir gives a cold
// start, one used before a start again in the same home.
std::map<std::string, std::string> fresh_env(const TempDir& dir, bool automation) {
    for (const char* folder : {"home", "local", "data", "cache"}) std::filesystem::create_directories(dir.path() / folder);
    return {{"HOME", (dir.path() / "home").string()},
            {"LOCALAPPDATA", (dir.path() / "local").string()},
            {"XDG_DATA_HOME", (dir.path() / "data").string()},
            {"XDG_CACHE_HOME", (dir.path() / "cache").string()},
            {"QUILLMAR_WEBVIEW_AUTOMATION", automation ? "true" : ""}};
}

// Milliseconds from the process start until its window shows the gate's
// colour; -1 when it never does. Watches on the benchmark's one connection.
double start_to_first_render_ms(const X11Connection& x11, const Subject& subject, const TempDir& dir) {
    const auto start = Clock::now();
    ChildProcess program(subject.program, subject.args, fresh_env(dir, false));
    bool found = false;
    std::optional<int> exit_code;
    const bool rendered = eventually(
        [&] {
            auto window = x11.find(subject.title, program.pid());
            found = found || window.has_value();
            if (window && window->shows_colour(kSetUpGateColours)) return true;
            exit_code = program.wait_exit(std::chrono::milliseconds(0));
            return exit_code.has_value();
        },
        60s) && !exit_code;
    if (!rendered) {
        const std::string seen = found ? "the window without the page drawn" : "no window";
        std::fprintf(stderr, "%s: %s, %s\n", subject.program, seen.c_str(),
                     exit_code ? ("ended with " + std::to_string(*exit_code)).c_str() : "still running after 60 s");
        return -1;
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Homes {
    TempDir shell, trivial, same;
};

// The three programs started in turns. A start whose window never shows
// the page is counted and written out, and its turn left out of the
// medians. again: each program starts in the home of its own first start,
// which is not counted (what a user meets every day after the first);
// otherwise every start is in a new home, a cold one.
void compare_starts(benchmark::State& state, bool again) {
    X11Connection x11;
    if (!x11.ok()) return state.SkipWithError("needs a display");
    auto starts = [&](const Homes& homes) {
        return std::array<double, 3>{start_to_first_render_ms(x11, kShell, homes.shell),
                                     start_to_first_render_ms(x11, kBareTrivial, homes.trivial),
                                     start_to_first_render_ms(x11, kBare, homes.same)};
    };
    auto kept = std::make_unique<Homes>();
    if (again && std::ranges::any_of(starts(*kept), [](double ms) { return ms < 0; })) {
        return state.SkipWithError("a first start failed");
    }
    std::vector<double> shell_ms, trivial_ms, same_ms;
    int failed = 0;
    for (auto _ : state) {
        if (!again) kept = std::make_unique<Homes>();
        const auto [shell, trivial, same] = starts(*kept);
        if (shell < 0 || trivial < 0 || same < 0) {
            ++failed;
            continue;
        }
        shell_ms.push_back(shell);
        trivial_ms.push_back(trivial);
        same_ms.push_back(same);
        state.SetIterationTime(shell / 1000);
    }
    if (shell_ms.empty()) return state.SkipWithError("a window never showed the page");
    state.counters["failed_starts"] = failed;
    state.counters["shell_ms"] = median(shell_ms);
    state.counters["bare_trivial_ms"] = median(trivial_ms);
    state.counters["bare_same_page_ms"] = median(same_ms);
    state.counters["ratio_to_trivial"] = median(shell_ms) / median(trivial_ms);
    state.counters["ratio_to_same_page"] = median(shell_ms) / median(same_ms);
}

void BM_ColdStartToFirstRender(benchmark::State& state) { compare_starts(state, false); }
BENCHMARK(BM_ColdStartToFirstRender)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);

void BM_WarmStartToFirstRender(benchmark::State& state) { compare_starts(state, true); }
BENCHMARK(BM_WarmStartToFirstRender)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);

constexpr int kCalls = 300;

// Sequential calls from the page; answers the milliseconds of all of them.
constexpr const char* kShellCalls = R"js(
  var done = arguments[arguments.length - 1], calls = arguments[0], bridge = window.__QUILLMAR_INTERNALS__;
  bridge.invoke('quillmar_set_value', { key: 'bench', value: 'a stored value' }).then(function () {
    var start = performance.now();
    (function next(i) {
      if (i === calls) return done(performance.now() - start);
      bridge.invoke('quillmar_get_value', { key: 'bench' }).then(function () { next(i + 1); });
    })(0);
  });
)js";
// The echo carries the same message, written for each call as the bridge
// writes it, and its reply is read as the bridge reads its own.
constexpr const char* kBareCalls = R"js(
  var done = arguments[arguments.length - 1], calls = arguments[0], echo = window.webkit.messageHandlers.echo;
  var start = performance.now();
  (function next(i) {
    if (i === calls) return done(performance.now() - start);
    var message = JSON.stringify({ key: '0123456789abcdef0123456789abcdef', cmd: 'quillmar_get_value', args: { key: 'bench' } });
    echo.postMessage(message).then(function (reply) { JSON.parse(reply); next(i + 1); });
  })(0);
)js";

void BM_BridgeRoundTrip(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) return state.SkipWithError("needs a display");
    TempDir shell_dir, bare_dir;
    WebDriver shell(fresh_env(shell_dir, true));
    WebDriver bare(fresh_env(bare_dir, true));
    shell.start_session(kShell.program);
    bare.start_session(kBare.program);
    // In turns, so both meet the same load; medians, as a few turns are
    // held up by other work on a shared machine.
    std::vector<double> shell_us, bare_us;
    for (auto _ : state) {
        shell_us.push_back(shell.execute_async(kShellCalls, {kCalls}).get<double>() * 1000 / kCalls);
        bare_us.push_back(bare.execute_async(kBareCalls, {kCalls}).get<double>() * 1000 / kCalls);
        state.SetIterationTime(shell_us.back() / 1e6);
    }
    state.counters["shell_us_per_call"] = median(shell_us);
    state.counters["bare_us_per_call"] = median(bare_us);
    state.counters["ratio"] = median(shell_us) / median(bare_us);
}
BENCHMARK(BM_BridgeRoundTrip)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
