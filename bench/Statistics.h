#pragma once

#include <string>
#include <vector>

struct Summary {
    std::size_t Count;
    double Min, Median, P99, Max;
};

// Nearest-rank percentiles of the samples.
Summary Summarise(std::vector<double> Samples);

// The benchmark's two tables, in Markdown: distributions of samples, and
// single figures compared with a baseline.
void PrintDistributionHeader();
void PrintDistribution(const std::string& Measure, const Summary& Figures, const std::string& Target, bool Met);
void PrintFigureHeader();
void PrintFigure(const std::string& Measure, const std::string& Figures, const std::string& Target, bool Met);
