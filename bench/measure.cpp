#include "bench/measure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "bus/text.h"

namespace {

double Median(std::vector<double> values) {
    const auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

}  // namespace

bool IsQuickRun() {
    static const bool quick = [] {
        const char* quick = std::getenv("QUORVANE_BENCH_QUICK");
        return quick && std::string_view(quick) == "1";
    }();
    return quick;
}

int RunSize(int usual) {
    constexpr int kQuickShare = 10;
    return IsQuickRun() ? std::max(1, usual / kQuickShare) : usual;
}

double Seconds(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double MedianRatio(int rounds, const std::function<double()>& subject, const std::function<double()>& baseline) {
    if (IsQuickRun()) rounds = std::min(rounds, kQuickRounds);
    std::vector<double> subjects, baselines;
    for (int round = 0; round < rounds; ++round) {
        subjects.push_back(subject());
        baselines.push_back(baseline());
    }
    return Median(subjects) / Median(baselines);
}

double TimeRatio(int rounds, const Work& subject, const Work& baseline) {
    return MedianRatio(
        rounds, [&] { return Seconds(subject); }, [&] { return Seconds(baseline); });
}

void ReportRatio(std::string_view name, double ratio, double limit) {
    if (IsQuickRun()) {
        std::cout << Format("%s %.2f %.1f (a quick run: not held to its limit)", name, ratio, limit) << std::endl;
        return;
    }
    std::cout << Format("%s %.2f %.1f", name, ratio, limit) << std::endl;
    EXPECT_LE(ratio, limit) << name;
}
