/*
 * Runs the program on build_app_context; run_program's result becomes the exit code.
 */
#include "context/app_config.h"
#include "main/entry.h"

int main() { return quillmar::run_program(quillmar::context::build_app_context); }
