// The compute step over every pair of list choices, beside the fill and join alone as a yardstick: the rules
// should cost little next to building the 16 cell texts and the result text.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "mating/mating.h"

namespace {

// All 104 x 104 pairs of list choices, each on an emptied grid, as OnComputeClick would hand them over.
std::vector<MatingInput> cataloguePairs() {
    std::vector<MatingInput> pairs;
    pairs.reserve(kVarietyCount * kVarietyCount);
    for (int cockPosition = 0; cockPosition < kVarietyCount; ++cockPosition) {
        const Variety cock = *LookupVariety(cockPosition, ParentSide::Cock);
        for (int henPosition = 0; henPosition < kVarietyCount; ++henPosition) {
            const Variety hen = *LookupVariety(henPosition, ParentSide::Hen);
            MatingInput& input = pairs.emplace_back();
            for (int slot = 0; slot < 4; ++slot) {
                input.cock[slot] = std::string(cock.slots[slot]);
                input.hen[slot] = std::string(hen.slots[slot]);
            }
        }
    }
    return pairs;
}

// The fill and the join with no rules: 16 concatenations and the result text.
MatingResult fillOnly(const MatingInput& input) {
    MatingResult result;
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

template <MatingResult (*Compute)(const MatingInput&)>
void overAllPairs(benchmark::State& state) {
    const std::vector<MatingInput> pairs = cataloguePairs();
    for (auto _ : state) {
        for (const MatingInput& input : pairs) {
            MatingResult result = Compute(input);
            benchmark::DoNotOptimize(result);
        }
    }
    const double matings = static_cast<double>(state.iterations()) * static_cast<double>(pairs.size());
    state.SetItemsProcessed(static_cast<int64_t>(matings));
    state.counters["per_mating"] =
        benchmark::Counter(matings, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ComputeMating(benchmark::State& state) { overAllPairs<ComputeMating>(state); }
void BM_FillOnly(benchmark::State& state) { overAllPairs<fillOnly>(state); }

}  // namespace

BENCHMARK(BM_ComputeMating)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillOnly)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
