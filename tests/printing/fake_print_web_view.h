/*
 * Stands in for the real web view and its event loop: post() queues work, one thread runs it in
 * order, and the view's methods note what was asked of them and answer through functions the test
 * can replace. The test thread and the main thread share the queue under one mutex, while the call
 * list is written without it. A test sets its answers before it starts a print, and reads the list
 * through calls(), which waits until the thread is idle.
 */
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "printing/print_web_view.h"

namespace quillmar::printing::testing {

// The print web view with a main thread of its own that runs posted work
// in order. Each answer is given by a function the test sets; an answer of
// nullopt drops the callback unanswered, and `keep_*` keeps it for later.
class FakePrintWebView : public PrintWebViewHost {
public:
    // main_ is the last member, so everything the new thread touches is already built when it
    // starts.
    FakePrintWebView() : main_([this] { run_main(); }) {}
    ~FakePrintWebView() override {
        {
            // The flag is set under the mutex, so the thread cannot miss it between testing its
            // condition and going to sleep. Work already queued still runs before the join
            // returns.
            std::lock_guard hold(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        main_.join();
    }

    // This post (1-based) fails, when set.
    std::optional<int> fail_post;
    std::optional<std::string> build_error;
    std::function<std::optional<std::string>()> probe = [] { return std::optional<std::string>("97"); };
    std::function<std::optional<Result<void>>()> print_result = [] { return std::optional<Result<void>>(Result<void>()); };
    std::function<std::optional<Result<PrintRaster>>()> raster = [] {
        return std::optional<Result<PrintRaster>>(PrintRaster{1, 1, {255, 0, 0, 255}});
    };
    // When set, print() stores its callback in kept_print and returns, so the test can answer
    // after the time limit has passed.
    bool keep_print_callback = false;
    // false: a loaded document never commits, and its callback is dropped.
    bool commit_documents = true;

    Result<void> post(std::function<void()> work) override {
        std::lock_guard hold(mutex_);
        ++posts_;
        // A failed post is counted too but its work is never queued, so with fail_post at 3 the
        // fourth post succeeds again.
        if (fail_post && posts_ == *fail_post) return make_error("The event loop has ended");
        queue_.push_back(std::move(work));
        changed_.notify_all();
        return {};
    }

    bool exists() override { return exists_; }
    Result<void> build(double width, double height) override {
        // Recorded before the error is looked at, so a build that fails still appears in the call
        // list.
        record("build " + size(width, height));
        if (build_error) return make_error(*build_error);
        exists_ = true;
        return {};
    }
    void resize(double width, double height) override { record("resize " + size(width, height)); }
    void set_title(const std::string& title) override { record("title " + title); }
    void close() override {
        record("close");
        exists_ = false;
    }
    void load_document(const std::string& html, const std::string& script, std::function<void()> committed) override {
        record("load");
        last_html = html;
        last_script = script;
        // The commit is reported before this call returns. Otherwise the callback is destroyed
        // unanswered when the call ends.
        if (commit_documents) committed();
    }
    void run_script(const std::string&, std::function<void(Result<std::string>)> done) override {
        ++probes;
        if (auto answer = probe()) done(std::move(*answer));
    }
    void print(const DirectPrintSettings& settings, std::function<void(Result<void>)> done) override {
        record("print " + settings.printer + " x" + std::to_string(settings.copies) + " " + size(settings.width_mm, settings.height_mm) +
               (settings.driver_form ? " driver-form" : "") + (settings.landscape ? " landscape" : ""));
        if (keep_print_callback) {
            kept_print = std::move(done);
            return;
        }
        if (auto result = print_result()) done(std::move(*result));
    }
    void capture_canvas(std::function<void(Result<PrintRaster>)> done) override {
        record("capture");
        if (auto result = raster()) done(std::move(*result));
    }

    // What the main thread did, once it has done everything posted so far.
    std::vector<std::string> calls() {
        std::unique_lock hold(mutex_);
        // An empty queue is not enough, since the last piece of work has left it while still
        // running.
        idle_.wait(hold, [this] { return queue_.empty() && !running_; });
        return calls_;
    }

    std::string last_html;
    std::string last_script;
    int probes = 0;
    std::function<void(Result<void>)> kept_print;

private:
    static std::string size(double width, double height) {
        return std::to_string(static_cast<int>(width)) + "x" + std::to_string(static_cast<int>(height));
    }
    // Takes no lock, so it must be called from posted work.
    void record(std::string call) { calls_.push_back(std::move(call)); }

    void run_main() {
        std::unique_lock hold(mutex_);
        while (true) {
            changed_.wait(hold, [this] { return stopping_ || !queue_.empty(); });
            // Stopping ends the loop only once the queue is empty.
            if (queue_.empty()) return;
            auto work = std::move(queue_.front());
            queue_.pop_front();
            running_ = true;
            // The work runs unlocked, because it may itself call post(), which takes the same
            // mutex.
            hold.unlock();
            work();
            work = nullptr; // its captures go now, as a main loop's would
            hold.lock();
            running_ = false;
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> queue_;
    bool running_ = false;
    bool stopping_ = false;
    int posts_ = 0;
    bool exists_ = false;
    std::vector<std::string> calls_;
    std::thread main_;
};

} // namespace quillmar::printing::testing
