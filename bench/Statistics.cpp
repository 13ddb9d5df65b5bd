/*
 * Reduces samples to their extremes and nearest-rank percentiles, and prints results as Markdown
 * table rows, which need their table's header printed first.
 */
#include "Statistics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// Samples must hold at least one value, as front() and back() need an element. It is a copy, so
// sorting leaves the caller's order alone.
Summary Summarise(std::vector<double> Samples)
{
    std::sort(Samples.begin(), Samples.end());
    const auto Rank = [&](double Fraction) {
        // Ranks count from 1: of 20 samples the median is the 10th, index 9, and p99 is
        // ceil(19.8), the 20th.
        const auto Index = static_cast<std::size_t>(std::ceil(Fraction * static_cast<double>(Samples.size())));
        return Samples[std::clamp<std::size_t>(Index, 1, Samples.size()) - 1];
    };
    return {Samples.size(), Samples.front(), Rank(0.5), Rank(0.99), Samples.back()};
}

namespace {

const char* Verdict(bool Met)
{
    return Met ? "yes" : "**no**";
}

} // namespace

void PrintDistributionHeader()
{
    std::printf("| measure (ms) | n | min | median | p99 | max | target | met |\n");
    std::printf("| --- | ---: | ---: | ---: | ---: | ---: | --- | --- |\n");
}

void PrintDistribution(const std::string& Measure, const Summary& F, const std::string& Target, bool Met)
{
    std::printf("| %s | %zu | %.3f | %.3f | %.3f | %.3f | %s | %s |\n", Measure.c_str(), F.Count, F.Min, F.Median,
                F.P99, F.Max, Target.c_str(), Verdict(Met));
    // Flushed at each row, so finished rows are out before the next measurement starts.
    std::fflush(stdout);
}

void PrintFigureHeader()
{
    std::printf("| measure | figures | target | met |\n");
    std::printf("| --- | --- | --- | --- |\n");
}

void PrintFigure(const std::string& Measure, const std::string& Figures, const std::string& Target, bool Met)
{
    std::printf("| %s | %s | %s | %s |\n", Measure.c_str(), Figures.c_str(), Target.c_str(), Verdict(Met));
    std::fflush(stdout);
}
