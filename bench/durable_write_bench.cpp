// The storage set and the offline-sale backup beside the bare system calls
// they are built on. Both flush to the device, so the numbers depend on the
// disk under TMPDIR (a tmpfs makes fsync free). The closing lines give each
// service's time as a multiple of its bare calls.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "common/json_text.h"
#include "main/services/offline_recovery.h"
#include "main/services/value_store.h"

namespace {

namespace fs = std::filesystem;

// Times each service and its bare counterpart under one temporary root, then compares them. main
// creates the root and points the data folder variables into it before any benchmark runs, so that
// order matters. The reporter collects a time per benchmark name while the runs finish, and main
// looks those names up afterwards to print the ratios. The root is removed last.
fs::path bench_root;

// Both storage benchmarks write this same value, so they differ in the calls made and not in the
// payload.
const std::string kStorageValue(4096, 'v');

// Only the id depends on number: 7 gives "O1734270000000-7". Records therefore differ in size only
// by the digits of the number.
nlohmann::json sale_record(long number) {
    nlohmann::json lines = nlohmann::json::array();
    for (int line = 0; line < 20; ++line) {
        lines.push_back({{"productId", line}, {"quantity", 2}, {"unitPrice", 1250.5}, {"name", "Item name"}});
    }
    return {{"id", "O1734270000000-" + std::to_string(number)},
            {"requestPayload", {{"lines", lines}, {"payments", {{{"method", "cash"}, {"amount", 25010}}}}}},
            {"meta", {{"attempts", 0}}}};
}

// open, write, fsync, close and rename, optionally followed by the folder's fsync.
void bare_write_and_rename(const fs::path& dir, const std::string& name, const std::string& bytes,
                           bool sync_folder) {
    // The temporary file sits beside its target because rename works only within one file system.
    const fs::path temp = dir / (name + ".tmp");
    const fs::path target = dir / name;
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // The chain stops at the first failure, and its order matters: the data is flushed before the
    // rename, so the final name never points to unflushed content. A short write counts as a
    // failure too.
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temp.c_str(), target.c_str()) != 0) {
        std::perror("bare write");
        std::abort();
    }
    // The file's fsync does not cover its new name; that lives in the folder, which needs its own
    // flush to make the rename durable.
    if (sync_folder) {
        int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::fsync(folder);
        ::close(folder);
    }
}

void BM_StorageSet(benchmark::State& state) {
    for (auto _ : state) {
        if (!quillmar::value_store::set("bench-key", kStorageValue).ok()) state.SkipWithError("set failed");
    }
}
// Waiting for the disk uses little CPU time, so wall time is measured. This also adds "/real_time"
// to the name, which main's lookups must include.
BENCHMARK(BM_StorageSet)->UseRealTime();

void BM_BareStorageCalls(benchmark::State& state) {
    const fs::path dir = bench_root / "bare-storage";
    fs::create_directories(dir);
    for (auto _ : state) bare_write_and_rename(dir, "bench-key.txt", kStorageValue, state.range(0) != 0);
}
// The two arguments give runs named "folder_sync:0" and "folder_sync:1", one without and one with
// the folder's flush.
BENCHMARK(BM_BareStorageCalls)->ArgName("folder_sync")->Arg(0)->Arg(1)->UseRealTime();

// Every backup is a new sale (a repeated id writes nothing); the file is
// removed outside the timed part so the folder stays small.
void BM_OfflineBackup(benchmark::State& state) {
    const fs::path dir = quillmar::offline_recovery::offline_recovery_dir().value();
    long number = 0;
    for (auto _ : state) {
        // Building the record falls inside the timed part, unlike in BM_BareBackupCalls, which
        // prepares its bytes once before the loop.
        nlohmann::json sale = sale_record(++number);
        if (!quillmar::offline_recovery::backup_offline_sale(sale).ok()) state.SkipWithError("backup failed");
        state.PauseTiming();
        fs::remove(dir / (sale["id"].get<std::string>() + ".json"));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OfflineBackup)->UseRealTime();

void BM_BareBackupCalls(benchmark::State& state) {
    const fs::path dir = bench_root / "bare-backup";
    fs::create_directories(dir);
    // Every file gets these same bytes; only its name changes.
    const std::string bytes = quillmar::json_text::write_compact(sale_record(0));
    long number = 0;
    for (auto _ : state) {
        // A new name each time means the rename creates an entry and never replaces one, as with a
        // new sale.
        const std::string name = std::to_string(++number) + ".json";
        bare_write_and_rename(dir, name, bytes, state.range(0) != 0);
        state.PauseTiming();
        fs::remove(dir / name);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareBackupCalls)->ArgName("folder_sync")->Arg(0)->Arg(1)->UseRealTime();

// Console output plus the real time per iteration of every run, by name.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            // Aggregates such as means and failed runs are left out, so a ratio never rests on
            // them.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                real_ns_[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void print_ratio(const std::string& service, const std::string& bare) const {
        auto a = real_ns_.find(service);
        auto b = real_ns_.find(bare);
        // A benchmark left out by a filter or ended by an error has no entry, and then no line is
        // printed. Otherwise 300 against 150 prints 2.00.
        if (a == real_ns_.end() || b == real_ns_.end() || b->second <= 0) return;
        std::printf("%s / %s: %.2f\n", service.c_str(), bare.c_str(), a->second / b->second);
    }

private:
    std::map<std::string, double> real_ns_;
};

} // namespace

int main(int argc, char** argv) {
    std::string pattern = (fs::temp_directory_path() / "quillmar-bench-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real path afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) return 1;
    bench_root = pattern;
    ::setenv("LOCALAPPDATA", (bench_root / "local").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (bench_root / "known").c_str(), 1);

    benchmark::Initialize(&argc, argv);
    // Initialize has taken out the flags it knows; whatever remains is an error.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_ratio("BM_StorageSet/real_time", "BM_BareStorageCalls/folder_sync:0/real_time");
    reporter.print_ratio("BM_StorageSet/real_time", "BM_BareStorageCalls/folder_sync:1/real_time");
    reporter.print_ratio("BM_OfflineBackup/real_time", "BM_BareBackupCalls/folder_sync:0/real_time");
    reporter.print_ratio("BM_OfflineBackup/real_time", "BM_BareBackupCalls/folder_sync:1/real_time");
    benchmark::Shutdown();
    fs::remove_all(bench_root);
    return 0;
}
