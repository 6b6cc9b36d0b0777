// The days and months for which a statement can be asked.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct StatementMonth {
    int year;
    int month;

    std::string Caption() const;
    std::string Period() const;  // YYYYMM
};

// The twelve months before the one of that day, the newest first.
std::vector<StatementMonth> PastMonths(const SYSTEMTIME& today);

SYSTEMTIME DayBefore(const SYSTEMTIME& day);
// YYYYMMDD
std::string DayPeriod(const SYSTEMTIME& day);
