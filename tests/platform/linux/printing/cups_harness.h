#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <cups/cups.h>

#include "common/result.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace quillmar::testing {

// A private CUPS server for one test process: its own ServerRoot, spool and
// domain socket under a temp folder, so it never meets the system's cupsd
// and tests running side by side never meet each other. The process's CUPS
// clients are pointed at it while it lives.
class CupsHarness {
public:
    // `extra_config` is appended to cupsd.conf.
    static Result<std::unique_ptr<CupsHarness>> start(const std::string& extra_config = "");
    ~CupsHarness();

    // The socket path clients reach it by.
    const std::string& server() const { return socket_; }

    // A raw queue whose jobs' bytes land in files, one per job.
    Result<void> add_capture_queue(const std::string& name);
    // A queue that takes PDF as it is: 80 x 200 mm media with 4 mm side
    // margins, 203 dots per inch. Its jobs are captured like a raw queue's.
    Result<void> add_pdf_queue(const std::string& name);
    Result<void> set_default(const std::string& name);
    // One queue option as lpadmin's -o takes it, such as "media-default=...".
    Result<void> set_option(const std::string& queue, const std::string& option);

    // Waits until the queue has no pending or printing job, then returns the
    // bytes of every captured job in job order.
    Result<std::vector<std::string>> wait_for_jobs(const std::string& queue,
                                                   std::chrono::seconds limit = std::chrono::seconds(30));

    // The state of every job the queue has had, in job order.
    Result<std::vector<ipp_jstate_t>> job_states(const std::string& queue);

    // Stops cupsd; the harness then only cleans up.
    void stop();

private:
    CupsHarness() = default;
    Result<void> write_config(const std::string& extra_config);
    Result<void> launch();
    Result<void> run_lpadmin(const std::vector<std::string>& arguments);
    std::filesystem::path capture_dir(const std::string& queue) const { return dir_.path() / "captured" / queue; }

    TempDir dir_;
    ScopedEnv env_;
    std::string socket_;
    pid_t pid_ = -1;
};

// A spooler that takes connections and never answers, on a port of its own.
class SilentListener {
public:
    SilentListener();
    ~SilentListener();
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;
    std::string server() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    int fd_ = -1;
    int port_ = 0;
};

} // namespace quillmar::testing
