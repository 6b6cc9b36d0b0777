#pragma once

#include <functional>
#include <string_view>

using Work = std::function<void()>;

// The wall-clock time that one run of `work` takes.
double Seconds(const Work& work);

// The median of `subject` over the median of `baseline`. Each returns one measurement; they take turns, so that
// whatever else the machine does weighs on both alike.
double MedianRatio(int rounds, const std::function<double()>& subject, const std::function<double()>& baseline);

// MedianRatio of the times that the two take.
double TimeRatio(int rounds, const Work& subject, const Work& baseline);

// Prints `name ratio limit`, and fails the running benchmark when the ratio is above the limit.
void ReportRatio(std::string_view name, double ratio, double limit);
