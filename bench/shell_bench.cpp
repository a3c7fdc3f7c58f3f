// The desktop shell beside a bare WebKitGTK program showing the same
// embedded page: cold start to the page's first render, and the bridge's
// round trip of quillmar_get_value against a bare message-with-reply echo.
// Needs a display (DISPLAY, e.g. Xvfb); prints each pair's ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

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
    const char* title;
};

const Subject kShell{QUILLMAR_PROGRAM, "Quillmar Business Solution"};
const Subject kBare{BARE_WEBKIT_PAGE, "Bare WebKit page"};

// Fresh user folders: every start is a cold one.
std::map<std::string, std::string> fresh_env(const TempDir& dir, bool automation) {
    for (const char* folder : {"home", "local", "data", "cache"}) std::filesystem::create_directories(dir.path() / folder);
    return {{"HOME", (dir.path() / "home").string()},
            {"LOCALAPPDATA", (dir.path() / "local").string()},
            {"XDG_DATA_HOME", (dir.path() / "data").string()},
            {"XDG_CACHE_HOME", (dir.path() / "cache").string()},
            {"QUILLMAR_WEBVIEW_AUTOMATION", automation ? "true" : ""}};
}

// Milliseconds from the process start until its window shows the page; -1
// when it never does.
double start_to_first_render_ms(const Subject& subject) {
    TempDir dir;
    const auto start = Clock::now();
    ChildProcess program(subject.program, {}, fresh_env(dir, false));
    const bool rendered = eventually(
        [&] {
            auto window = X11Window::find(subject.title, program.pid());
            return window && window->drawn_pixels() > 100;
        },
        60s);
    if (!rendered) return -1;
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_ColdStartToFirstRender(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) return state.SkipWithError("needs a display");
    double shell_total = 0, bare_total = 0;
    for (auto _ : state) {
        const double shell = start_to_first_render_ms(kShell);
        const double bare = start_to_first_render_ms(kBare);
        if (shell < 0 || bare < 0) return state.SkipWithError("a window never showed the page");
        shell_total += shell;
        bare_total += bare;
        state.SetIterationTime(shell / 1000);
    }
    state.counters["shell_ms"] = shell_total / state.iterations();
    state.counters["bare_ms"] = bare_total / state.iterations();
    state.counters["ratio"] = shell_total / bare_total;
}
BENCHMARK(BM_ColdStartToFirstRender)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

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
constexpr const char* kBareCalls = R"js(
  var done = arguments[arguments.length - 1], calls = arguments[0], echo = window.webkit.messageHandlers.echo;
  var message = JSON.stringify({ key: '0123456789abcdef0123456789abcdef', cmd: 'quillmar_get_value', args: { key: 'bench' } });
  var start = performance.now();
  (function next(i) {
    if (i === calls) return done(performance.now() - start);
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
    double shell_total = 0, bare_total = 0;
    for (auto _ : state) {
        const double shell_ms = shell.execute_async(kShellCalls, {kCalls}).get<double>();
        const double bare_ms = bare.execute_async(kBareCalls, {kCalls}).get<double>();
        shell_total += shell_ms;
        bare_total += bare_ms;
        state.SetIterationTime(shell_ms / 1000 / kCalls);
    }
    state.counters["shell_us_per_call"] = shell_total * 1000 / kCalls / state.iterations();
    state.counters["bare_us_per_call"] = bare_total * 1000 / kCalls / state.iterations();
    state.counters["ratio"] = shell_total / bare_total;
}
BENCHMARK(BM_BridgeRoundTrip)->UseManualTime()->Iterations(10)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
