/*
 * Runs a private cupsd for printing tests, with its configuration, socket, spool and logs in a
 * temporary folder. Starting writes the configuration, points this process's CUPS clients at the
 * socket, then spawns the server and polls until it accepts a connection. Queues are added through
 * lpadmin and print to a small shell backend that saves each job's bytes under its job number,
 * which the waiting call reads back in order. Destruction stops the server. A separate listener
 * accepts no connection, for tests that need a peer that stays silent.
 */
#include "cups_harness.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <thread>

// POSIX leaves this declaration to the program. Passing it to the spawn calls hands the children
// this process's current environment.
extern char** environ;

namespace quillmar::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Writes each job's bytes to the folder its device URI names, renamed into
// place once complete. Mode 0700 makes cupsd run it as root.
constexpr const char* kCaptureBackend = R"(#!/bin/sh
if [ $# -eq 0 ]; then
  echo 'direct capture "Unknown" "Quillmar test capture"'
  exit 0
fi
dir="${DEVICE_URI#capture:}"
if [ -n "$6" ]; then cat "$6" > "$dir/job-$1.part"; else cat > "$dir/job-$1.part"; fi
mv "$dir/job-$1.part" "$dir/job-$1.bin"
)";

// A printer that takes PDF unfiltered ("-"), with receipt-like media.
constexpr const char* kPdfPpd = R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "QPDF.PPD"
*Manufacturer: "Quillmar"
*Product: "(Quillmar Test PDF)"
*ModelName: "Quillmar Test PDF"
*ShortNickName: "Quillmar Test PDF"
*NickName: "Quillmar Test PDF"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: Receipt
*PageSize Receipt/Receipt 80x200mm: "<</PageSize[226.77 566.93]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: Receipt
*PageRegion Receipt/Receipt 80x200mm: "<</PageSize[226.77 566.93]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: Receipt
*ImageableArea Receipt/Receipt 80x200mm: "11.34 0 215.43 566.93"
*DefaultPaperDimension: Receipt
*PaperDimension Receipt/Receipt 80x200mm: "226.77 566.93"
*OpenUI *Resolution/Resolution: PickOne
*OrderDependency: 10 AnySetup *Resolution
*DefaultResolution: 203dpi
*Resolution 203dpi/203 DPI: "<</HWResolution[203 203]>>setpagedevice"
*CloseUI: *Resolution
*DefaultFont: Courier
*Font Courier: Standard "(001.005)" Standard ROM
)PPD";

// An error from making the parent folder is not checked here, because opening the file then fails
// and is reported. The mode is set at the end, as the one given at creation is cut by the umask.
Result<void> write_text(const fs::path& path, const std::string& text, fs::perms mode = fs::perms(0644)) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closed before the check, so a failure while flushing the buffered text is still caught.
    out.close();
    if (!out) return make_error("cannot write " + path.string());
    fs::permissions(path, mode, error);
    if (error) return make_error("cannot set the mode of " + path.string());
    return {};
}

// Runs a program to its end with its output in a log file; its exit status.
Result<int> run_program(const std::vector<std::string>& argv, const fs::path& log) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // Has to follow the open action: it copies descriptor 1, which by then is the log, so both
    // output streams end up in one file.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> args;
    // The pointers refer into argv, which must stay unchanged until the spawn returns. The cast is
    // for the C signature; the strings are not written to.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return make_error("cannot start " + argv[0]);
    int status = 0;
    // A signal can interrupt the wait while the child still runs, so EINTR means try again.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A program ended by a signal has no exit status; -1 makes it count as failed for callers that
    // test against 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

// The configuration must be complete before the launch, as cupsd reads it at start. The harness is
// owned from the first line on, so an early return destroys it and ends a server that was already
// running.
Result<std::unique_ptr<CupsHarness>> CupsHarness::start(const std::string& extra_config) {
    std::unique_ptr<CupsHarness> harness(new CupsHarness());
    auto written = harness->write_config(extra_config);
    if (!written) return std::move(written).take_error();
    auto launched = harness->launch();
    if (!launched) return std::move(launched).take_error();
    return harness;
}

Result<void> CupsHarness::write_config(const std::string& extra_config) {
    const fs::path root = dir_.path();
    // cupsd's helpers run as lp and must be able to pass through.
    fs::permissions(root, fs::perms(0755));
    socket_ = (root / "cups.sock").string();
    // cupsd refuses helpers in folders others may write to, whatever the umask.
    for (const char* sub : {"root/ppd", "root/ssl", "spool/tmp", "cache", "state", "log", "bin/backend", "captured"}) {
        fs::create_directories(root / sub);
    }
    // Must run before the links below are made: is_directory and permissions both follow a link,
    // so this pass would otherwise reach the system's own helper folders.
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_directory()) fs::permissions(entry.path(), fs::perms(0755));
    }
    // The system's helpers, with a backend folder of our own.
    for (const char* sub : {"cgi-bin", "daemon", "driver", "filter", "monitor", "notifier"}) {
        std::error_code ignored;
        // Making a link does not check its target, so a helper folder the system lacks shows up
        // only when cupsd looks for it.
        fs::create_directory_symlink(fs::path("/usr/lib/cups") / sub, root / "bin" / sub, ignored);
    }
    // The extra configuration is added after the closing Policy tag, so its directives apply at
    // server level. The second file moves cupsd's working folders and logs below the root, and the
    // PPD written here is the one add_pdf_queue later hands to lpadmin.
    const std::pair<fs::path, std::string> files[] = {
        {root / "root/cupsd.conf", "Listen " + socket_ + R"(
LogLevel warn
WebInterface No
Browsing No
BrowseLocalProtocols none
DefaultShared No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
)" + extra_config + "\n"},
        {root / "root/cups-files.conf", "FileDevice Yes\nServerRoot " + (root / "root").string() +
                                            "\nRequestRoot " + (root / "spool").string() + "\nTempDir " +
                                            (root / "spool/tmp").string() + "\nCacheDir " + (root / "cache").string() +
                                            "\nStateDir " + (root / "state").string() + "\nServerBin " +
                                            (root / "bin").string() + "\nAccessLog " + (root / "log/access_log").string() +
                                            "\nErrorLog " + (root / "log/error_log").string() + "\nPageLog " +
                                            (root / "log/page_log").string() + "\nPrintcap " +
                                            (root / "state/printcap").string() + "\n"},
        {root / "root/raw.types", "application/octet-stream\n"},
        {root / "root/raw.convs", "application/octet-stream application/vnd.cups-raw 0 -\n"},
        {root / "root/client.conf", "ServerName " + socket_ + "\n"},
        {root / "quillmar-pdf.ppd", kPdfPpd},
    };
    for (const auto& [path, text] : files) {
        auto done = write_text(path, text);
        if (!done) return done;
    }
    // CUPS picks a backend by the scheme of the device URI, so the name "capture" must match the
    // "capture:" that the queues are created with.
    auto backend = write_text(root / "bin/backend/capture", kCaptureBackend, fs::perms(0700));
    if (!backend) return backend;

    // Point every CUPS client of this process, and lpadmin, at this server only.
    env_.set("CUPS_SERVER", socket_)
        .set("CUPS_SERVERROOT", (root / "root").string())
        .set("HOME", (root / "home").string())
        .unset("LPDEST")
        .unset("PRINTER");
    // An earlier CUPS call may already have settled on a server in this process, so setting the
    // variable alone could come too late.
    cupsSetServer(socket_.c_str());
    return {};
}

// The -f option keeps cupsd in the foreground, so pid_ is the server itself and not a parent that
// exits at once. The waiting here and the signals in stop depend on that.
Result<void> CupsHarness::launch() {
    const fs::path root = dir_.path();
    const std::string conf = (root / "root/cupsd.conf").string();
    const std::string files = (root / "root/cups-files.conf").string();
    char* argv[] = {const_cast<char*>("cupsd"), const_cast<char*>("-f"), const_cast<char*>("-c"), const_cast<char*>(conf.c_str()),
                    const_cast<char*>("-s"), const_cast<char*>(files.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = (root / "log/cupsd.out").string();
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // Debian keeps cupsd in /usr/sbin, which a test's PATH may lack.
    int rc = posix_spawn(&pid_, "/usr/sbin/cupsd", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        // A negative pid_ means no server is running, which makes stop do nothing.
        pid_ = -1;
        return make_error("cannot start /usr/sbin/cupsd (is the cups package installed?)");
    }

    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        // Looks for an early exit without blocking, so a bad configuration is reported with its
        // logs at once instead of after 30 seconds. The process has been reaped by then, so its
        // number must not be signalled later.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return make_error("cupsd ended at start; see " + log + ": " + read_file(log) +
                              read_file(root / "log/error_log"));
        }
        // A connection that opens is the sign of readiness; the socket file existing would not
        // prove that anyone is listening.
        if (http_t* http = httpConnect2(socket_.c_str(), 0, nullptr, AF_LOCAL, HTTP_ENCRYPTION_NEVER, 1, 1000, nullptr)) {
            httpClose(http);
            return {};
        }
        std::this_thread::sleep_for(50ms);
    }
    // pid_ stays set here, so destroying the harness still ends the slow server.
    return make_error("cupsd did not answer within 30 seconds");
}

// The log is opened for appending and shared by all calls, so the text of a failure can also
// contain output from earlier ones.
Result<void> CupsHarness::run_lpadmin(const std::vector<std::string>& arguments) {
    std::vector<std::string> argv{"/usr/sbin/lpadmin", "-h", socket_};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const fs::path log = dir_.path() / "log/lpadmin.out";
    auto status = run_program(argv, log);
    if (!status) return std::move(status).take_error();
    if (status.value() != 0) return make_error("lpadmin failed: " + read_file(log));
    return {};
}

// The folder has to exist before the first job, because the backend merely redirects into it. The
// -E comes after -p, where it enables the queue and lets it accept jobs; placed before, it would
// ask for encryption.
Result<void> CupsHarness::add_capture_queue(const std::string& name) {
    fs::create_directories(capture_dir(name));
    return run_lpadmin({"-p", name, "-v", "capture:" + capture_dir(name).string(), "-m", "raw", "-E"});
}

Result<void> CupsHarness::add_pdf_queue(const std::string& name) {
    fs::create_directories(capture_dir(name));
    return run_lpadmin({"-p", name, "-v", "capture:" + capture_dir(name).string(), "-P",
                        (dir_.path() / "quillmar-pdf.ppd").string(), "-E"});
}

Result<void> CupsHarness::set_default(const std::string& name) { return run_lpadmin({"-d", name}); }

Result<void> CupsHarness::set_option(const std::string& queue, const std::string& option) {
    return run_lpadmin({"-p", queue, "-o", option});
}

// Call it after the jobs are submitted, since a queue with none active returns at once. Captured
// files are not deleted, so a second call returns the earlier jobs again, and a job that ended
// without output adds no entry.
Result<std::vector<std::string>> CupsHarness::wait_for_jobs(const std::string& queue, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        http_t* http = httpConnect2(socket_.c_str(), 0, nullptr, AF_LOCAL, HTTP_ENCRYPTION_NEVER, 1, 5000, nullptr);
        if (http == nullptr) return make_error("cannot reach the test cupsd");
        cups_job_t* jobs = nullptr;
        // Asks for the jobs of all users. A failed query gives -1 and not 0, so it is tried again
        // until the deadline and not taken for a finished queue.
        const int active = cupsGetJobs2(http, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ACTIVE);
        cupsFreeJobs(active, jobs);
        httpClose(http);
        if (active == 0) break;
        if (std::chrono::steady_clock::now() > deadline) {
            return make_error("jobs of " + queue + " still active; cupsd log: " + read_file(dir_.path() / "log/error_log"));
        }
        std::this_thread::sleep_for(50ms);
    }
    std::vector<std::pair<int, fs::path>> files;
    for (const auto& entry : fs::directory_iterator(capture_dir(queue))) {
        const std::string name = entry.path().filename().string();
        // Skips a ".part" file still being written. For "job-12.bin" the text from position 4 is
        // "12.bin", which stoi reads as 12.
        if (entry.path().extension() == ".bin") files.emplace_back(std::stoi(name.substr(4)), entry.path());
    }
    // Folder order is unspecified, and sorting by name would put job 10 before job 9, so the
    // numeric id leads the pair.
    std::sort(files.begin(), files.end());
    std::vector<std::string> captured;
    for (const auto& [id, path] : files) captured.push_back(read_file(path));
    return captured;
}

Result<std::vector<ipp_jstate_t>> CupsHarness::job_states(const std::string& queue) {
    http_t* http = httpConnect2(socket_.c_str(), 0, nullptr, AF_LOCAL, HTTP_ENCRYPTION_NEVER, 1, 5000, nullptr);
    if (http == nullptr) return make_error("cannot reach the test cupsd");
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(http, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
    std::vector<std::pair<int, ipp_jstate_t>> ordered;
    // Copies the id and state out, as the job array is freed before the sorting.
    for (int i = 0; i < count; ++i) ordered.emplace_back(jobs[i].id, jobs[i].state);
    cupsFreeJobs(count, jobs);
    httpClose(http);
    std::sort(ordered.begin(), ordered.end());
    std::vector<ipp_jstate_t> states;
    for (const auto& [id, state] : ordered) states.push_back(state);
    return states;
}

// Asks politely first, then kills after 10 seconds. Both ways reap the process so that no zombie
// stays behind, and clearing pid_ makes a second call harmless.
void CupsHarness::stop() {
    if (pid_ < 0) return;
    kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(20ms);
    }
    pid_ = -1;
}

// The body runs before the members are destroyed, so the server is gone before its folder is
// removed.
CupsHarness::~CupsHarness() { stop(); }

// A backlog of 64 takes every connection a test makes without an accept.
SilentListener::SilentListener() {
    // SOCK_CLOEXEC keeps programs started by a test from inheriting the socket and holding the
    // port open.
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The zeroed address asks for port 0, so the kernel picks a free one and tests running side by
    // side do not collide.
    bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(fd_, 64);
    socklen_t length = sizeof address;
    // Reads back the port that was chosen. Clients can connect to it because the kernel completes
    // the handshake by itself, but no reply ever follows.
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
}

SilentListener::~SilentListener() { close(fd_); }

} // namespace quillmar::testing
