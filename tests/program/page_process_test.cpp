// The page's web process killed under the running program: the page comes
// back from its start document with what it stored; a page that keeps
// crashing ends the program with the reason instead of a dead window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <map>
#include <regex>
#include <sstream>
#include <vector>
#include <string>

#include "program/program_fixture.h"
#include "program/recorded_program.h"
#include "program/web_processes.h"

namespace quillmar::testing {
namespace {

using ::testing::HasSubstr;

constexpr const char* kReloaded = "The page's web process crashed; the page is loaded again.";
constexpr auto kBackTime = 10s;

class PageProcessTest : public ProgramTest {
protected:
    int reload_lines() const {
        const std::string log = startup_log();
        int count = 0;
        for (auto at = log.find(kReloaded); at != std::string::npos; at = log.find(kReloaded, at + 1)) ++count;
        return count;
    }

    // The page's log records by the document that wrote them: each document
    // draws a session id of its own.
    std::map<std::string, std::vector<json>> records_by_document() const {
        std::map<std::string, std::vector<json>> documents;
        std::istringstream lines(read_file(dir_.path() / "local" / "Quillmar" / "logs" / "quillmar.jsonl"));
        for (std::string line; std::getline(lines, line);) {
            const json record = json::parse(line, nullptr, false);
            if (record.is_object() && record.contains("sessionId")) documents[record["sessionId"]].push_back(record);
        }
        return documents;
    }

    static bool shows_the_page(int program) {
        auto window = X11Window::find(kTitle, program);
        return window && window->shows_colour(kSetUpGateColours);
    }
};

// WebKitWebDriver ends its session when the page crashes, so the page that
// comes back is seen on the screen and in its log: a new document whose
// records carry the device id the old one stored.
TEST_F(PageProcessTest, AKilledPageComesBackWithinTenSecondsWithItsStoredStateAndTheLogSaysWhy) {
    WebDriver driver(env(true));
    RecordedProgram program(dir_.path() / "program", QUILLMAR_PROGRAM, false);
    driver.start_session(program.wrapper().string());
    ASSERT_TRUE(eventually([&] { return shows_the_page(program.pid()); }, kStartTime)) << startup_log();
    driver.execute("localStorage.setItem('quillmar_device_id', 'kept-through-the-crash');");

    const int killed = page_web_process(driver, program.pid());
    ASSERT_GT(killed, 0) << "no web process of the page";
    const auto killed_at = std::chrono::steady_clock::now();
    ASSERT_EQ(kill(killed, SIGKILL), 0);
    driver.forget_session();
    const auto left = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(kBackTime - (std::chrono::steady_clock::now() - killed_at));
    };

    // Nothing of the old document arrives once the program has heard of its end.
    ASSERT_TRUE(eventually([&] { return reload_lines() == 1; }, left())) << startup_log();
    const auto old_documents = records_by_document();
    const bool back = eventually(
        [&] {
            for (const auto& [session, records] : records_by_document()) {
                if (old_documents.count(session) != 0) continue;
                if (records.front().value("context", json::object()).value("deviceId", "") == "kept-through-the-crash") return true;
            }
            return false;
        },
        left());
    EXPECT_TRUE(back) << "no new document with the stored device id";
    EXPECT_TRUE(eventually([&] { return shows_the_page(program.pid()); }, left()));
    EXPECT_TRUE(std::regex_search(startup_log(), std::regex(R"(\n\[\d+\] The page's web process crashed; the page is )"
                                                            R"(loaded again\.\n$)")))
        << startup_log();
    const auto now = web_processes_of(program.pid());
    EXPECT_TRUE(std::none_of(now.begin(), now.end(), [&](const WebProcess& p) { return p.pid == killed; }));

    // Still the program: its close button ends it as ever.
    auto window = X11Window::find(kTitle, program.pid());
    ASSERT_TRUE(window.has_value());
    window->request_close();
    EXPECT_EQ(program.wait_exit(30s), 0);
}

TEST_F(PageProcessTest, ThreeCrashesWithinAMinuteEndTheProgramWithOneAndAPlainMessage) {
    const std::string stderr_file = (dir_.path() / "stderr").string();
    ChildProcess program(QUILLMAR_PROGRAM, {}, env(), stderr_file);

    // Each time once the page's document runs (it has written to the log),
    // every web process of the program: the print view's goes with the page's.
    for (std::size_t crash = 1; crash <= 3; ++crash) {
        ASSERT_TRUE(eventually([&] { return records_by_document().size() == crash; }, kStartTime))
            << "crash " << crash << ": " << startup_log();
        const auto processes = web_processes_of(program.pid());
        ASSERT_FALSE(processes.empty()) << "crash " << crash;
        for (const auto& process : processes) kill(process.pid, SIGKILL);
        if (crash < 3) {
            ASSERT_TRUE(eventually([&] { return reload_lines() == static_cast<int>(crash); }, kBackTime)) << startup_log();
        }
    }

    EXPECT_EQ(program.wait_exit(30s), 1);
    const std::string reason =
        "Quillmar shell runtime failed: the page's web process ended 3 times within 60 seconds; the last time it crashed";
    EXPECT_THAT(read_file(stderr_file), HasSubstr(reason + "\n"));
    EXPECT_TRUE(std::regex_search(startup_log(), std::regex(R"(\[\d+\] )" + reason + "\n$"))) << startup_log();
    EXPECT_EQ(reload_lines(), 2);
}

} // namespace
} // namespace quillmar::testing
