#pragma once
// Rounds in which a reference and the program take turns, in an order shuffled anew each
// round, so that a change of the machine's load meets both alike. The figure that counts is the
// median of the per-round ratios; the medians of each side are given beside it.

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <vector>

namespace glyphora::bench {

inline double median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

template <typename Work>
double secondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct PairedFigures {
    std::vector<double> reference;  // the measure of each round, as the side gave it
    std::vector<double> program;
    std::vector<double> ratios;     // program ÷ reference, per round

    double referenceMedian() const { return median(reference); }
    double programMedian() const { return median(program); }
    double ratioMedian() const { return median(ratios); }
};

// Runs `rounds` rounds; each side gives its measure of one turn (seconds, files per second, …).
// `before` runs ahead of every turn of either side, untimed (to reset state).
inline PairedFigures pairedRounds(int rounds, const std::function<double()>& reference,
                                  const std::function<double()>& program,
                                  const std::function<void()>& before = {}) {
    PairedFigures figures;
    std::mt19937 shuffle(20261221u);
    for (int round = 0; round < rounds; ++round) {
        const bool referenceFirst = (shuffle() & 1u) != 0;
        double referenceMeasure = 0;
        double programMeasure = 0;
        for (int turn = 0; turn < 2; ++turn) {
            if (before) {
                before();
            }
            if ((turn == 0) == referenceFirst) {
                referenceMeasure = reference();
            } else {
                programMeasure = program();
            }
        }
        figures.reference.push_back(referenceMeasure);
        figures.program.push_back(programMeasure);
        figures.ratios.push_back(programMeasure / referenceMeasure);
    }
    return figures;
}

}  // namespace glyphora::bench
