#include "main/setup.h"

#include "main/main_window_script.h"
#include "main/printing_state.h"
#include "main/services/log_files.h"

namespace quillmar {

Result<void> setup_main_window(shell::AppHandle& app) {
    if (!app.has_web_view_window("main")) return make_error(kMainWindowMissing);
    logs::write_startup_log("Main window created successfully.");
    // Nothing waits for the prewarm; a print that comes first builds the view.
    app.tasks().spawn([state = app.state().get<PrintingState>().shared_from_this()] {
        printing::prewarm_print_worker(state->view(), &logs::log_print_stage);
    });
    // The page runs without the script when it cannot be evaluated.
    (void)app.evaluate_script("main", std::string(MAIN_WINDOW_SCRIPT));
    return {};
}

} // namespace quillmar
