#pragma once

#include <chrono>
#include <deque>
#include <string>

namespace quillmar::shell {

// Why the main window's page lost its web process, as the web engine says.
enum class PageProcessEnd { crashed, exceeded_memory, ended_on_request };

// What the program does when its page's web process has ended: the page
// comes back from its start document (its queue and storage are on disk),
// unless the process has ended too often lately; a page that cannot stay up
// ends the program with the reason rather than leave a dead window.
class PageRecovery {
public:
    using Clock = std::chrono::steady_clock;

    enum class Action { load_again, end_program };
    struct Step {
        Action action;
        // The start-up log's line for load_again, why the program ends for
        // end_program.
        std::string text;
    };

    // The ends within `window` that end the program.
    static constexpr int kEndsAllowed = 3;
    static constexpr std::chrono::seconds kWindow{60};

    Step page_process_ended(PageProcessEnd why, Clock::time_point now);

private:
    std::deque<Clock::time_point> recent_;
};

} // namespace quillmar::shell
