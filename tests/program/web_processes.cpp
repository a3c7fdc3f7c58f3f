/*
 * Finds the WebKitWebProcess children of a program by walking /proc, and tells which of them holds
 * the driven page. For the latter, a script makes the page allocate a large array, and the process
 * list, sorted by resident memory, is then read from its top.
 */
#include "program/web_processes.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace quillmar::testing {
namespace {

// The parent's id from /proc/<pid>/stat; the name before it is in
// parentheses and may itself hold spaces.
int parent_of(const std::filesystem::path& process) {
    std::ifstream in(process / "stat");
    std::string stat((std::istreambuf_iterator<char>(in)), {});
    // The search runs from the end because the name may contain a ")" too. For "12 (a) b) S 7" the
    // rest is " S 7", so the parent is 7.
    const auto name_end = stat.rfind(')');
    if (name_end == std::string::npos) return -1;
    std::istringstream rest(stat.substr(name_end + 1));
    char state = 0;
    int parent = -1;
    rest >> state >> parent;
    return parent;
}

long resident_kib(const std::filesystem::path& process) {
    std::ifstream in(process / "statm");
    long size = 0, resident = 0;
    in >> size >> resident;
    // statm counts pages: with 4096-byte pages, 100 of them make 400 KiB.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

constexpr long kBallastKib = 400 * 1024;

} // namespace

std::vector<WebProcess> web_processes_of(int parent) {
    std::vector<WebProcess> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        // /proc also has entries that are no process; the digits check also lets std::stoi below
        // read the name.
        if (name.empty() || !std::all_of(name.begin(), name.end(), ::isdigit)) continue;
        if (parent_of(entry.path()) != parent) continue;
        std::error_code unreadable;
        const auto exe = std::filesystem::read_symlink(entry.path() / "exe", unreadable);
        if (unreadable || exe.filename() != "WebKitWebProcess") continue;
        found.push_back({std::stoi(name), resident_kib(entry.path())});
    }
    std::sort(found.begin(), found.end(),
              [](const WebProcess& a, const WebProcess& b) { return a.resident_kib > b.resident_kib; });
    return found;
}

int page_web_process(WebDriver& driver, int program) {
    // Filling the array writes to its pages, since untouched ones need not count as resident. The
    // window property keeps it from being garbage collected.
    driver.execute("window.__ballast = new Uint8Array(arguments[0] * 1024); window.__ballast.fill(1);",
                   nlohmann::json::array({kBallastKib}));
    const auto processes = web_processes_of(program);
    // If even the largest process is below the ballast's size, none can be the page's.
    if (processes.empty() || processes[0].resident_kib < kBallastKib) return -1;
    return processes[0].pid;
}

} // namespace quillmar::testing
