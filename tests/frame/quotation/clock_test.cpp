#include <gmock/gmock.h>

#include "bus/tables/exchanges.h"
#include "bus/wire_line.h"
#include "frame/quotation/exchange_clock_dlg.h"
#include "resources/quotation_ids.h"
#include "tests/support/logged_in.h"
#include "tests/support/windows.h"
#include "winkit/resources.h"

using testing::EndsWith;
using testing::StartsWith;

struct Clocks : testing::Test, LoggedIn {
    Clocks() {
        AddExchange({.code = "S", .name = "上期所", .seat = "S001", .isMainSeat = 1});
        AddExchange({.code = "S", .name = "上期所", .seat = "S002"});
        AddExchange({.code = "D", .name = "大连商品交易所总部", .seat = "D001", .isMainSeat = 1});
    }
};

TEST_F(Clocks, GoByTheServersTimeAndKeepEachSeatsState) {
    gateway.SetMarketState("D001", "4");
    gateway.Refuse(FunctionCode::QuerySeatTimeOffset, "不支持");
    ExchangeClocks clocks;
    const std::time_t before = std::time(nullptr);
    ASSERT_TRUE(clocks.LoadExchangeTimes());
    ASSERT_EQ(clocks.Count(), 2);
    // The gateway's clock stands at 09:30:00, and loading takes well under a minute.
    EXPECT_THAT(clocks.FormatExchangeTime(0, before + 3659), StartsWith("上期所：10：30："));
    EXPECT_THAT(clocks.FormatExchangeTime(0, before), EndsWith(" 开盘"));
    EXPECT_THAT(clocks.FormatExchangeTime(1, before), StartsWith("大连商品交易所："));
    EXPECT_THAT(clocks.FormatExchangeTime(1, before), EndsWith(" 暂停"));

    clocks.SetState("S001", "?");
    EXPECT_THAT(clocks.FormatExchangeTime(0, before), EndsWith(" "));
    EXPECT_THAT(clocks.FormatExchangeTime(1, before), EndsWith(" 暂停"));
    clocks.SetState("", "1");
    EXPECT_THAT(clocks.FormatExchangeTime(1, before), EndsWith(" 开盘"));

    for (const FunctionCode needed : {FunctionCode::QuerySystemDate, FunctionCode::QueryTradeSettleParams}) {
        gateway.Refuse(needed, "不支持");
        EXPECT_FALSE(clocks.LoadExchangeTimes());
        EXPECT_EQ(clocks.FormatExchangeTime(0, before), "");
    }
    // Offsets that were asked for and never told may be anything: no clock then.
    gateway.RewriteReply(FunctionCode::QuerySeatTimeOffset, kStatusField, "?");
    EXPECT_FALSE(clocks.LoadExchangeTimes());
    EXPECT_EQ(clocks.FormatExchangeTime(0, before), "");
}

TEST_F(Clocks, TakeTurnsUntilOneIsPinned) {
    CWinApp app;
    const ResourceLibrary resources("Resources.dll");
    TestWindow window;
    CExchangeClockDlg pane;
    ASSERT_TRUE(pane.Create(IDD_EXCHANGE_CLOCK, &window));
    pane.ShowWindow();
    const WindowRef clock = pane.GetDlgItem(IDC_CLOCK_TEXT);
    const auto shownExchange = [&] { return clock.GetWindowText().substr(0, 4); };
    const auto turns = [&] {
        constexpr WPARAM kRotationTimer = 2;
        const std::string before = shownExchange();
        pane.SendMessage(WM_TIMER, kRotationTimer);
        return shownExchange() != before;
    };
    EXPECT_TRUE(PumpUntil([&] { return shownExchange() == "大连"; }));
    Click(clock);
    EXPECT_FALSE(turns());
    Click(clock);
    EXPECT_TRUE(turns());
}
