// The ESC/POS encoding of a long receipt beside one plain pass over the same
// pixels, the floor that memory bandwidth sets. Prints the ratio of the two.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <random>

#include "printing/escpos_raster.h"

namespace {

using quillmar::printing::PrintRaster;

// Measures the encoder and a simple read loop over one shared raster, then divides their times.
// The raster is built on first use, before either timed loop starts, and stays unchanged
// afterwards. The reporter stores each run's time under its benchmark name, and main reads both
// back once all runs are done.
const PrintRaster& receipt_raster() {
    static const PrintRaster raster = [] {
        PrintRaster r{576, 4000, std::vector<std::uint8_t>(576u * 4000u * 4u)};
        // The fixed seed gives the same noise on every run, so results can be compared between
        // runs.
        std::mt19937 random(7);
        for (auto& byte : r.rgba) byte = static_cast<std::uint8_t>(random());
        return r;
    }();
    return raster;
}

void BM_EscPosEncode(benchmark::State& state) {
    const PrintRaster& raster = receipt_raster();
    for (auto _ : state) {
        auto stream = quillmar::printing::build_escpos_raster(raster, {72.0, 203, 4, true});
        // Marking the result as used keeps the compiler from dropping the work.
        benchmark::DoNotOptimize(stream.value().data());
    }
    // Throughput counts the RGBA input, 576 x 4000 x 4 = 9,216,000 bytes per iteration, not the
    // encoded output.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * raster.rgba.size());
}

void BM_PlainPass(benchmark::State& state) {
    const PrintRaster& raster = receipt_raster();
    const std::size_t pixels = raster.rgba.size() / 4;
    for (auto _ : state) {
        // Every pixel read once, as one 32-bit word.
        std::uint32_t mixed = 0;
        for (std::size_t i = 0; i < pixels; ++i) {
            std::uint32_t pixel;
            // memcpy reads the word without breaking aliasing or alignment rules, and the XOR
            // makes every read count towards the result.
            std::memcpy(&pixel, raster.rgba.data() + i * 4, 4);
            mixed ^= pixel;
        }
        benchmark::DoNotOptimize(mixed);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * raster.rgba.size());
}

BENCHMARK(BM_EscPosEncode)->Unit(benchmark::kMillisecond);
// Both benchmarks need the same unit, as the stored times are in it and are divided directly.
BENCHMARK(BM_PlainPass)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) seconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // Throws std::out_of_range for a name that was not run, so main's ratio needs both benchmarks
    // to have run.
    double time_of(const std::string& name) const { return seconds_.at(name); }

private:
    std::map<std::string, double> seconds_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("ESC/POS encoding of 576 x 4000 takes %.1f times a plain pass over its pixels\n",
                reporter.time_of("BM_EscPosEncode") / reporter.time_of("BM_PlainPass"));
    benchmark::Shutdown();
    return 0;
}
