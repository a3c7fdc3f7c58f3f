#pragma once

#include <vector>

#include "program/web_driver.h"

namespace quillmar::testing {

// A WebKitWebProcess that a program started for one of its web views.
struct WebProcess {
    int pid = 0;
    long resident_kib = 0;
};

// The WebKitWebProcess children of the process, largest resident memory first.
std::vector<WebProcess> web_processes_of(int parent);

// The web process of the page the driver drives, or -1: the page takes on a
// ballast that makes its process the program's largest by far, which tells
// it from the hidden print view's.
int page_web_process(WebDriver& driver, int program);

} // namespace quillmar::testing
