// A log line beside the bare open, append and close it is built on: the
// difference is the folder check, the sweep listing and the size check that
// run before every line.
#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "main/services/log_files.h"

namespace {

namespace fs = std::filesystem;

const std::string kLine =
    R"({"elapsedMs":12,"event":"sale.print.native.stage","level":"information","operationId":"print-1","stage":"render-ready"})";

fs::path bench_dir() {
    static const fs::path dir = [] {
        std::string pattern = (fs::temp_directory_path() / "quillmar-bench-XXXXXX").string();
        fs::path made = mkdtemp(pattern.data());
        setenv("LOCALAPPDATA", made.c_str(), 1);
        return made;
    }();
    return dir;
}

void BM_LogAppend(benchmark::State& state) {
    bench_dir();
    for (auto _ : state) quillmar::logs::append_jsonl_line(kLine);
}
BENCHMARK(BM_LogAppend);

void BM_BareAppend(benchmark::State& state) {
    const std::string path = (bench_dir() / "bare.jsonl").string();
    const std::string line = kLine + "\n";
    for (auto _ : state) {
        int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        benchmark::DoNotOptimize(::write(fd, line.data(), line.size()));
        ::close(fd);
    }
}
BENCHMARK(BM_BareAppend);

// Prints the usual table, then how many bare appends one log line costs.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (times_.count("BM_LogAppend") && times_.count("BM_BareAppend") && times_["BM_BareAppend"] > 0) {
            std::cout << "log append / bare append: " << times_["BM_LogAppend"] / times_["BM_BareAppend"] << "\n";
        }
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::error_code ignored;
    fs::remove_all(bench_dir(), ignored);
}
