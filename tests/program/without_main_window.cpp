// The real program with a configuration that has no window main.
#include "context/app_config.h"
#include "main/entry.h"

int main() {
    return quillmar::run_program([] {
        auto context = quillmar::context::build_app_context();
        context.config.windows.clear();
        return context;
    });
}
