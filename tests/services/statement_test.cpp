#include <gmock/gmock.h>

#include "bus/text.h"
#include "services/settlesheet/paged_statement.h"
#include "services/settlesheet/statement_periods.h"

namespace {

// A byte is as wide, and a line as high, as the font has points. The page has room for 9 bytes on 3 lines.
std::vector<PrintedPage> LayOut(std::string_view text) {
    return LayOutPages(text, {"base", 10}, CRect(5, 7, 105, 37), [](std::string_view line, const PrintFont& font) {
        return CSize(std::ssize(line) * font.points, font.points);
    });
}

// Each line is ended by "|" and each page by "/".
std::string Outline(std::string_view text) {
    std::string outline;
    for (const PrintedPage& page : LayOut(text)) {
        for (const PrintedLine& line : page) outline += line.text + "|";
        outline += "/";
    }
    return outline;
}

TEST(PageLayout, BreaksLinesAndPages) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "/"},
        {"a\r\nb\rc\nd", "a|b|c|/d|/"},
        {"a\nb\nc\n\n\n", "a|b|c|/"},
        {"a\fb\n", "a|/b|/"},
        {"a\nb\nc\n\fd\n", "a|b|c|//d|/"},
        {"123456789\n1234567890\n", "123456789|123456789|0|/"},
        {"ab cd efghij\n", "ab cd |efghij|/"},
        {"123456789 x\n", "123456789 |x|/"},
        // The second byte of 丂 is an ASCII letter.
        {"丂丂丂丂丂丂\n", "丂丂丂丂|丂丂|/"},
        {"a丂丂丂丂丂\n", "a丂丂丂丂|丂|/"},
        {"<b>x\n<\ny<Center>", "<b>x|<|y<Center>|/"},
        {"<Font Size=200>宽a", "宽|/a|/"},
    };
    for (const auto& [text, outline] : cases) EXPECT_EQ(Outline(text), outline) << text;
}

TEST(PageLayout, TagsHoldAcrossPagesUntilTheyAreClosed) {
    const std::vector<PrintedPage> pages =
        LayOut("a\n<Center><Font Size=5><Font Name=other>\nbb\fcc\n</Font Size></Center>d\n</Font Name>e\n");
    std::vector<std::string> lines;
    for (const PrintedPage& page : pages) {
        for (const PrintedLine& line : page) {
            lines.push_back(
                Format("%s %s %d at %d,%d", line.text, line.font.name, line.font.points, line.at.x, line.at.y));
        }
    }
    EXPECT_THAT(lines, testing::ElementsAre("a base 10 at 5,7", "bb other 5 at 50,22", "cc other 5 at 50,7",
                                            "d other 10 at 5,12", "e base 10 at 5,22"));
}

TEST(StatementPrinting, ADeviceThatTakesNoDocumentIsAFailure) {
    CPrinterDC notAPrinter(CreateCompatibleDC(nullptr));
    EXPECT_FALSE(PrintStatement({"a\n", 10}, notAPrinter));
}

TEST(StatementPeriods, ReachBackOverTheTurnOfTheYear) {
    const SYSTEMTIME newYear{.wYear = 2027, .wMonth = 1, .wDay = 1};
    EXPECT_EQ(DayPeriod(DayBefore(newYear)), "20261231");
    const std::vector<StatementMonth> months = PastMonths(newYear);
    EXPECT_EQ(months.front().Caption(), "2026年12月");
    EXPECT_EQ(months.back().Period(), "202601");
}

}  // namespace
