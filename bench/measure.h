#pragma once

#include <functional>
#include <string_view>

using Work = std::function<void()>;

// A quick run (QUORVANE_BENCH_QUICK=1) shows that every benchmark starts, works and ends: each takes few rounds, and
// its ratio is printed but not held to its limit.
bool IsQuickRun();
// How many items a benchmark works through where their number is what takes the time: `usual`, or a tenth of it in a
// quick run.
int RunSize(int usual);

// The wall-clock time that one run of `work` takes.
double Seconds(const Work& work);

// The median of `subject` over the median of `baseline`. Each returns one measurement; they take turns, so that
// whatever else the machine does weighs on both alike. A quick run takes at most kQuickRounds of the rounds.
inline constexpr int kQuickRounds = 3;
double MedianRatio(int rounds, const std::function<double()>& subject, const std::function<double()>& baseline);

// MedianRatio of the times that the two take.
double TimeRatio(int rounds, const Work& subject, const Work& baseline);

// Prints `name ratio limit`, and fails the running benchmark when the ratio is above the limit, except in a quick run.
void ReportRatio(std::string_view name, double ratio, double limit);
