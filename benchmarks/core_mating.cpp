// The compute step over every pair of list choices, beside the fill and join alone as a yardstick: the rules
// should cost little next to building the 16 cell texts and the result text.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "mating/mating.h"

namespace {

// All 104 x 104 pairs of list choices, each on an emptied grid, as OnComputeClick would hand them over.
std::vector<core::MatingInput> cataloguePairs() {
    std::vector<core::MatingInput> pairs;
    pairs.reserve(core::kVarietyCount * core::kVarietyCount);
    for (int cockPosition = 0; cockPosition < core::kVarietyCount; ++cockPosition) {
        const core::Variety cock = *core::LookupVariety(cockPosition, core::ParentSide::Cock);
        for (int henPosition = 0; henPosition < core::kVarietyCount; ++henPosition) {
            const core::Variety hen = *core::LookupVariety(henPosition, core::ParentSide::Hen);
            core::MatingInput& input = pairs.emplace_back();
            for (int slot = 0; slot < 4; ++slot) {
                input.cock[slot] = std::string(cock.slots[slot]);
                input.hen[slot] = std::string(hen.slots[slot]);
            }
        }
    }
    return pairs;
}

// The fill and the join with no rules: 16 concatenations and the result text.
core::MatingResult fillOnly(const core::MatingInput& input) {
    core::MatingResult result;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            std::string& cell = result.cells[row][column];
            if (!input.cock[column].empty() && !input.hen[row].empty()) {
                cell.reserve(input.cock[column].size() + input.hen[row].size());
                cell.append(input.cock[column]).append(input.hen[row]);
            } else {
                cell = input.cells[row][column];
            }
        }
    }
    std::size_t length = 0;
    for (const auto& row : result.cells) {
        for (const std::string& cell : row) length += cell.size() + 3;
    }
    result.resultText.reserve(length);
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) result.resultText.append(result.cells[row][column]).append("   ");
    }
    return result;
}

template <core::MatingResult (*Compute)(const core::MatingInput&)>
void overAllPairs(benchmark::State& state) {
    const std::vector<core::MatingInput> pairs = cataloguePairs();
    for (auto _ : state) {
        for (const core::MatingInput& input : pairs) {
            core::MatingResult result = Compute(input);
            benchmark::DoNotOptimize(result);
        }
    }
    const double matings = static_cast<double>(state.iterations()) * static_cast<double>(pairs.size());
    state.SetItemsProcessed(static_cast<int64_t>(matings));
    state.counters["per_mating"] =
        benchmark::Counter(matings, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ComputeMating(benchmark::State& state) { overAllPairs<core::ComputeMating>(state); }
void BM_FillOnly(benchmark::State& state) { overAllPairs<fillOnly>(state); }

}  // namespace

BENCHMARK(BM_ComputeMating)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillOnly)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
