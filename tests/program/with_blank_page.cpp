// The real program whose main window shows a page that never draws any
// content, with a short bound for the start.
#include "context/app_config.h"
#include "main/entry.h"

int main() {
    return quillmar::run_program([] {
        auto context = quillmar::context::build_app_context();
        context.config.windows.front().external_url = "about:blank";
        context.config.start_draw_bound = std::chrono::seconds(3);
        return context;
    });
}
