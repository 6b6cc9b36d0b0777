/*
 * Checks what the frame writes to disk and shows as hints. The log and account tests run a
 * FrameHost and read the results back from its Log folder or over the bus, so ini values have to
 * be set before Initialize and an account before the first accepted hint. The history and queue
 * tests work on the hint classes directly, with fixed lines and counted ticks in place of files
 * and a clock.
 */
#include <gmock/gmock.h>

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/text.h"
#include "frame/hints/hint_history.h"
#include "frame/hints/hint_queue.h"
#include "tests/frame/frame_host.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

namespace {

TEST(Log, FiltersByTypeAndMasksTracedPasswords) {
    FrameHost host;
    host.FrameIni().SetInt("LogLevel", 2);
    host.FrameIni().SetInt("ZQInterLog", 0);
    ASSERT_EQ(host.Initialize(), 1);

    // The percent signs must come out unchanged: the text is data and not a format string.
    WriteErrorLog(LogType::Error, "100%s%n");
    WriteErrorLog(LogType::Operation, "above the level");
    WriteErrorLog(LogType::InterfaceTrace, "switched off");
    // The eighth and ninth fields, old and new, are each replaced by eight asterisks, while the
    // fields around them keep their values.
    WriteErrorLog(LogType::ProtocolTrace, "R|m|1|5014|s|u|a|old|new|2|");
    SystemConfigParam settings = GetSystemConfigParam();
    // With level 0 even the Failure entry that follows is left out.
    settings.logLevel = 0;
    SetSystemConfigParam(settings);
    WriteErrorLog(LogType::Failure, "no level");

    EXPECT_THAT(host.LogEntries(), ElementsAre("100%s%n", "R|m|1|5014|s|u|a|********|********|2|"));
}

TEST(Log, OfASecondTerminalGoesIntoAFileOfItsOwn) {
    // Must exist before Initialize, since it makes this host count as the second terminal. The 1
    // in the file name expected below comes from that.
    const KernelHandle firstTerminal(CreateSemaphoreA(nullptr, 1, 1, "Dravon60_0"));
    FrameHost host;
    ASSERT_EQ(host.Initialize(), 1);
    WIN32_FIND_DATAA file{};
    FindClose(FindFirstFileA(host.PathOf("Log\\*.qzx").c_str(), &file));
    EXPECT_THAT(file.cFileName, testing::StartsWith("Quorvane_1_"));
}

TEST(Hints, AreKeptPerAccountInsideTheLogFolder) {
    FrameHost host;
    ASSERT_EQ(host.Initialize(), 1);
    // Without an account there is no history to write to, so the hint is refused with 0.
    EXPECT_EQ(SendBus(kFrameWindow, "_SetHintText", {1, "no account yet"}), 0);

    SetLoginInfo({.account = "1001"});
    // The line break splits the hint into two history lines. Only the first gets a time, and the
    // type stands on a line before it.
    SetHintText(HintType::OrderResult, "委托\r\n已报");
    SetHintText(HintType::Error, std::string(2000, 'x'));
    const auto firstHistory = ElementsAre("6\n", EndsWith("-委托\n"), "已报\n", "4\n", EndsWith("xxx\n"));
    EXPECT_THAT(GetHintText(), firstHistory);

    // The separators in the account must not lead out of the Log folder; the search below finds
    // the file there. FindClose fails on an invalid handle, so TRUE also proves that a file was
    // found.
    SetLoginInfo({.account = "..\\..\\1002"});
    EXPECT_THAT(GetHintText(), IsEmpty());
    SetHintText(HintType::Deal, "成交");
    EXPECT_THAT(GetHintText(), ElementsAre("7\n", EndsWith("-成交\n")));
    WIN32_FIND_DATAA file{};
    EXPECT_TRUE(FindClose(FindFirstFileA(host.PathOf("Log\\*1002*.txt").c_str(), &file)));

    SetLoginInfo({.account = "1001"});
    EXPECT_THAT(GetHintText(), firstHistory);
}

// A category shows each of its hints' time line, and after it the lines that begin with a number of 10 or more.
TEST(HintHistory, ACategoryShowsOnlyContinuationsThatBeginWithANumberOfTenOrMore) {
    const std::vector<std::string> history = {"0\n",
                                              "09:59:00-开始\n",
                                              "6\n",
                                              "10:00:01-委托已报\n",
                                              "12 手\n",
                                              "合约 cu2703\n",
                                              "15 手\n",
                                              "5\n",
                                              "09:00:02-交易网关连接。\n",
                                              "11:00:00 重连\n",
                                              "6\n"};
    // In category 1 the line 合约 ends the hint, so 15 手 is missing although it begins with a number
    // above ten. The times that begin with 09 do appear, because they directly follow a type line.
    // The final 6 has no text and yields no row.
    const struct {
        int category;
        std::vector<std::string> rows;
    } cases[] = {
        {0,
         {"09:59:00-开始", "10:00:01-委托已报", "12 手", "合约 cu2703", "15 手", "09:00:02-交易网关连接。",
          "11:00:00 重连"}},
        {1, {"10:00:01-委托已报", "12 手"}},
        {3, {"09:00:02-交易网关连接。", "11:00:00 重连"}},
        {6, {"09:59:00-开始"}},
    };
    for (const auto& [category, rows] : cases) {
        EXPECT_EQ(HintsOfCategory(history, HintCategories()[category]), rows) << HintCategories()[category].caption;
    }
}

TEST(HintQueue, ShowsEachHintForItsTimeThenClearsAndDropsTheTwentieth) {
    HintQueue queue;
    queue.Add({HintType::Deal, "before the bar exists"});
    queue.SetOpen(true);
    for (int number = 1; number <= 20; ++number) queue.Add({HintType::Deal, std::to_string(number)});

    std::map<int, std::string> shown;
    // A tick counts as 100: with a minimum of 200 a new hint comes every second tick, number 1 at
    // tick 2 and number 19 at tick 38. The maximum of 500 then clears the bar five ticks later, at
    // 43.
    for (int tick = 1; tick <= 44; ++tick) {
        if (const auto hint = queue.Tick({.clearHintMaxTime = 500, .clearHintMinTime = 200})) shown[tick] = hint->text;
    }
    std::map<int, std::string> expected{{43, ""}};
    for (int number = 1; number <= 19; ++number) expected[2 * number] = std::to_string(number);
    EXPECT_EQ(shown, expected);
}

}  // namespace
