/*
 * Works out the months and the previous day that a statement can cover, and writes them as
 * digit-only periods or a month caption.
 */
#include "services/settlesheet/statement_periods.h"

#include "bus/dates.h"
#include "bus/text.h"

std::string StatementMonth::Caption() const {
    return Format("%04d年%02d月", year, month);
}

std::string StatementMonth::Period() const {
    return Format("%04d%02d", year, month);
}

std::vector<StatementMonth> PastMonths(const SYSTEMTIME& today) {
    constexpr int kMonthsPerYear = 12;
    std::vector<StatementMonth> months;
    for (int back = 1; back <= kMonthsPerYear; ++back) {
        // Months are counted from year 0, so stepping back crosses into the old year by itself:
        // from March 2024, back = 3 gives 2024 * 12 + 2 - 3 = 24287, which is year 2023 and month
        // 11 + 1 = 12.
        const int serial = today.wYear * kMonthsPerYear + (today.wMonth - 1) - back;
        months.push_back({serial / kMonthsPerYear, serial % kMonthsPerYear + 1});
    }
    return months;
}

SYSTEMTIME DayBefore(const SYSTEMTIME& day) {
    const int date = SubtractDays(ToInt(DayPeriod(day)), 1);
    return {.wYear = static_cast<WORD>(date / 10000),
            .wMonth = static_cast<WORD>(date / 100 % 100),
            .wDay = static_cast<WORD>(date % 100)};
}

std::string DayPeriod(const SYSTEMTIME& day) {
    return Format("%04d%02d%02d", day.wYear, day.wMonth, day.wDay);
}
