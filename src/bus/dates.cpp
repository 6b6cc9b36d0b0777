#include "bus/dates.h"

#include <chrono>

#include "bus/text.h"

namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

year_month_day ToCalendar(int date) {
    return std::chrono::year(date / 10000) / (date / 100 % 100) / (date % 100);
}

int ToNumber(year_month_day date) {
    return static_cast<int>(date.year()) * 10000 + static_cast<unsigned>(date.month()) * 100 +
           static_cast<unsigned>(date.day());
}

// The power of ten below which the typed digits stand.
int TypedRange(int typed) {
    if (typed < 100) return 100;
    int range = 10000;
    while (typed >= range) range *= 10;
    return range;
}

}  // namespace

int DateOf(const SYSTEMTIME& time) {
    return time.wYear * 10000 + time.wMonth * 100 + time.wDay;
}

int DayOfYear(int date) {
    return DaysBetweenDates(date / 10000 * 10000 + 101, date) + 1;
}

int DaysBetweenDates(int from, int to) {
    return static_cast<int>((sys_days(ToCalendar(to)) - sys_days(ToCalendar(from))).count());
}

int SubtractDays(int date, int days) {
    return days <= 0 ? date : ToNumber(sys_days(ToCalendar(date)) - std::chrono::days(days));
}

std::optional<int> CompleteDate(std::string_view text, std::string_view reference) {
    constexpr int kFirstWholeDate = 10000000, kLastWholeDate = 99991231;
    int date = ToInt(text);
    if (date <= 0) {
        date = ToInt(reference);
    } else if (date < kFirstWholeDate) {
        date += ToInt(reference) / TypedRange(date) * TypedRange(date);
    }
    if (date < 10000 || date > kLastWholeDate || !ToCalendar(date).ok()) return std::nullopt;
    return date;
}

bool IsValidMonthDay(std::string_view text) {
    if (text.size() < 8) return false;
    const std::string_view month = text.substr(4, 2), day = text.substr(6, 2);
    return month >= "01" && month <= "12" && day >= "01" && day <= "31";
}

int TimeDiffMs(const SYSTEMTIME& from, const SYSTEMTIME& to) {
    return (((to.wHour - from.wHour) * 60 + to.wMinute - from.wMinute) * 60 + to.wSecond - from.wSecond) * 1000;
}
