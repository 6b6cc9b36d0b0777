#include <gtest/gtest.h>

#include <string>

#include "bench/measure.h"
#include "bus/param_table.h"
#include "bus/wire_line.h"

namespace {

constexpr std::size_t kLongLine = 64 * 1024, kShortLine = kLongLine / 10;
// Enough fits of the short line to be timed well.
constexpr int kFitsOfEach = 1000;

// A reply line of short fields, as a list record of many cells, with a long text among every hundred of them: the
// long line holds ten times what the short one holds, in the same mix.
std::string ReplyLine(std::size_t size) {
    std::string hundredFields;
    for (int field = 0; field < 99; ++field) hundredFields += std::to_string(3400 + field) + "|";
    for (int character = 0; character < 40; ++character) hundredFields += "保证金不足";
    hundredFields += "|";
    std::string line = "A|00-00-00-00-00-00|1001|Y|1|";
    while (line.size() < size) line += hundredFields;
    return line;
}

}  // namespace

// A line ten times as long takes ten times the work to fit (goal 10): the fitting goes once over the line and its
// fields, however many there are and however long.
TEST(FitLine, ALineTenTimesAsLongFitsInTenTimesTheWork) {
    const std::string longLine = ReplyLine(kLongLine), shortLine = ReplyLine(kShortLine);
    ASSERT_GE(FitLineToCell(longLine).size(), kMaxCellText - 1);
    const auto fit = [](const std::string& line) {
        return [&line] {
            std::size_t bytes = 0;
            for (int fit = 0; fit < kFitsOfEach; ++fit) bytes += FitLineToCell(line).size();
            EXPECT_LE(bytes, kFitsOfEach * kMaxCellText);
        };
    };
    ReportRatio("fit_line", TimeRatio(15, fit(longLine), fit(shortLine)), 12.0);
}
