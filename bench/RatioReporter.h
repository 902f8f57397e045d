#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// After the usual table, each benchmark's time per iteration as a ratio to a baseline benchmark of the
// same run, so that figures from different machines compare.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    explicit RatioReporter(std::string baseline) : m_baseline(std::move(baseline)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto baseline = m_times.find(m_baseline);
        if (baseline == m_times.end() || baseline->second <= 0)
            return;
        std::printf("\nTime per iteration as a ratio to %s:\n", m_baseline.c_str());
        for (const auto& [name, time] : m_times)
            std::printf("  %-36s %8.2f\n", name.c_str(), time / baseline->second);
    }

  private:
    std::string m_baseline;
    std::map<std::string, double> m_times;
};
