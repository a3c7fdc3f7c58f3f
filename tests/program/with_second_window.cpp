// The real program with a second, hidden window beside main, as the print
// web view is once it exists.
#include "context/app_config.h"
#include "main/entry.h"

int main() {
    return quillmar::run_program([] {
        auto context = quillmar::context::build_app_context();
        auto hidden = context.config.windows.front();
        hidden.label = "quillmar-print-worker";
        hidden.visible = false;
        context.config.windows.push_back(hidden);
        return context;
    });
}
