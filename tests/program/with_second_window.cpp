// The real program with a second window beside main that is drawn off
// screen, as the hidden print web view is.
#include "context/app_config.h"
#include "main/entry.h"

int main() {
    return quillmar::run_program([] {
        auto context = quillmar::context::build_app_context();
        auto hidden = context.config.windows.front();
        hidden.label = "quillmar-print-worker";
        hidden.visible = false;
        hidden.offscreen = true;
        context.config.windows.push_back(hidden);
        return context;
    });
}
