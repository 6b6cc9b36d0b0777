// Dates as YYYYMMDD integers.
#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

int DateOf(const SYSTEMTIME& time);
int DayOfYear(int date);

// Negative when `to` is the earlier one.
int DaysBetweenDates(int from, int to);

int SubtractDays(int date, int days);

// Completes a date typed short (a day, MMDD, ...) with the leading digits of `reference`; nothing when no such day
// exists.
std::optional<int> CompleteDate(std::string_view text, std::string_view reference);

// Whether the month of a YYYYMMDD text lies in 01..12 and its day in 01..31.
bool IsValidMonthDay(std::string_view text);

// The time from one time of day to another, to whole seconds.
int TimeDiffMs(const SYSTEMTIME& from, const SYSTEMTIME& to);
