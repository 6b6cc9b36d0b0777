#include <atomic>
#include <cstdio>
#include <thread>

#include "frame/quotation/quote_texts.h"
#include "resources/host_ids.h"
#include "resources/quotation_ids.h"
#include "resources/skinvault_ids.h"
#include "tests/terminal/driver/terminal.h"

using testing::ElementsAre;
using testing::StartsWith;

class Quotations : public TerminalTest {
protected:
    // Returns once the contract's quote is in its row.
    int ShowRow(std::string_view group, std::string_view contract) {
        terminal.Find(IDC_FUTURES_GROUPS).Choose(group);
        const int row = Futures().WaitForRow(FuturesKey::Contract, contract);
        terminal.WaitUntil("the quote", [&] { return !Futures().Cell(row, FuturesKey::Last).empty(); });
        return row;
    }
    GridControl Futures() { return terminal.Grid(IDC_FUTURES_GRID); }
};

TEST_F(Quotations, QuotesMoveAndTheTradersOwnListOutlastsARestart) {
    const Control main = terminal.Start();
    EXPECT_THAT(terminal.Find(IDC_FUTURES_GROUPS).Entries(),
                ElementsAre("上期所", "大商所", "郑商所", "中金所", "指数", "自选"));
    gateway.SetQuote("rb2705", 3480, 3479, 3481);
    gateway.SetQuote("cu2703", 68250, 68240, 68260);
    Futures().WaitForRow(FuturesKey::Last, "68250");
    main.Screenshot("quotations");

    const int row = ShowRow("中金所", "IF2703");
    gateway.SetQuote("IF2703", 3939, 3938.8, 3939.2);  // against a settlement of 3900
    Futures().WaitForCell(row, FuturesKey::Last, "3939.0");
    EXPECT_EQ(Futures().Cell(row, FuturesKey::Change), "39.0");
    EXPECT_EQ(Futures().Cell(row, FuturesKey::ChangePercent), "1.00%");
    const auto colors = terminal.Get<SystemConfigParam>(kFrameWindow, "_GetSystemConfigParam");
    EXPECT_EQ(Futures().TextColor(row, FuturesKey::Last), colors.winColor);

    gateway.SetMarketState("S001", "4");
    terminal.WaitUntil("the paused exchange's clock", [&] {
        const std::string clock = terminal.Find(IDC_CLOCK_TEXT).Text();
        return clock.starts_with("上期所：09：3") && clock.ends_with(" 暂停");
    });

    const Control arrow = terminal.Find(IDC_CLOCK_LIST);
    arrow.Click();
    const auto list = [&] { return Control(&terminal, FindWindowA("#32768", nullptr)); };
    terminal.WaitUntil("the list of clocks", [&] { return list().IsVisible(); });
    terminal.Screenshot("exchange_clocks");
    arrow.Parent().Send(WM_CANCELMODE);
    list().WaitUntilGone();

    terminal.Find(IDC_FUTURES_GROUPS).Choose("自选");
    Futures().WaitForRowCount(1);
    Futures().RightClick();
    terminal.PopupMenu().Choose("设置显示合约");
    terminal.Find(IDC_OPTIONAL_OFFERED).Choose("au2706");
    terminal.Find(IDC_OPTIONAL_ADD).Click();
    Futures().WaitForCell(1, FuturesKey::Last, "480.00");

    terminal.Restart();
    Futures().WaitForCell(1, FuturesKey::Contract, "au2706");
    terminal.LogInAgain();
    gateway.SetQuote("au2706", 481, 480.98, 481.02);
    Futures().WaitForCell(1, FuturesKey::Last, "481.00");
}

TEST_F(Quotations, TypingGetsThroughABurstOfQuotesAndTheLastOneShows) {
    terminal.Start();
    const int row = ShowRow("上期所", "rb2705");
    std::atomic<bool> typed = false;
    // The burst lasts while the trader types, and for two thousand quotes at least.
    std::jthread market([&] {
        for (int count = 0; count < 2'000 || !typed; ++count)
            gateway.SetQuote("rb2705", 3400 + count % 90, 3399, 3501);
        gateway.SetQuote("rb2705", 3555, 3554, 3556);
    });
    terminal.WaitUntil("the burst", [&] { return Futures().Cell(row, FuturesKey::Bid) == "3399"; });
    const Control lots = terminal.Find(IDC_ORDER_QUANTITY);
    lots.Enter("1234");
    EXPECT_EQ(lots.Text(), "1234");
    typed = true;
    market.join();
    Futures().WaitForCell(row, FuturesKey::Last, "3555");
}

TEST_F(Quotations, ADoubleClickFillsTheOrderAndOneKeySendsIt) {
    const IniFile keys = terminal.Ini("OrderSettings.ini", "OneKey");
    keys.SetInt("Confirm", 0);
    keys.SetInt("BuyAboveAskTicks", 10);
    keys.SetInt("BuyAboveAskLots", 3);
    keys.SetInt("SellBelowBidLots", 3);
    gateway.SetQuote("rb2705", 3499, 3498, 3500);
    const Control main = terminal.Start();
    const int row = ShowRow("上期所", "rb2705");

    Futures().DoubleClickCell(row, FuturesKey::Bid);
    Futures().WaitForCell(0, FuturesKey::Bid, "3498");
    EXPECT_EQ(terminal.Find(IDC_ORDER_CONTRACT).Text(), "rb2705");
    EXPECT_EQ(terminal.Find(IDC_ORDER_PRICE).Text(), "3498");
    main.Screenshot("quotations_order");

    main.Find("一键下单").SetChecked(true);
    // The bid goes from the books themselves: a quote pushed past them would be undone by the next snapshot that the
    // terminal subscribes to, and the grid would rightly show the old bid again.
    gateway.SetQuote("rb2705", 3499, 0, 3500);
    Futures().WaitForCell(row, FuturesKey::Bid, "-");
    Futures().ClickCell(row, FuturesKey::Last);
    terminal.Press('3');
    terminal.WaitForHint("一键下单：请选择有效行情下单！");
    terminal.Press('1');
    terminal.Answer("委托单发送成功");
    EXPECT_THAT(gateway.ReceivedItems(FunctionCode::SendOrder), ElementsAre(StartsWith("S|rb2705|0|0|0|3|3510.00|")));
}

// As shipped, once the mode is switched on, every key sends an order of one lot.
TEST_F(Quotations, OneKeyOrdersWorkAsShipped) {
    gateway.SetQuote("rb2705", 3499, 3498, 3500);
    const Control main = terminal.Start();
    Futures().ClickCell(ShowRow("上期所", "rb2705"), FuturesKey::Last);
    main.Find("一键下单").SetChecked(true);
    Futures().ClickCell(ShowRow("上期所", "rb2705"), FuturesKey::Last);
    for (const char key : {'1', '9'}) {
        terminal.Press(key);
        // A key that brings no order may have been refused in the hints.
        if (!terminal.WaitForBox("委托确认")) std::printf("The hints are:\n%s\n", terminal.Hints().c_str());
        terminal.Answer("委托确认", IDYES);
        terminal.Answer("委托单发送成功");
    }
    // This exchange takes no market orders, so the upper limit stands in.
    EXPECT_THAT(terminal.WaitForRequests(FunctionCode::SendOrder, 2),
                ElementsAre(StartsWith("S|rb2705|0|0|0|1|3500.00|"), StartsWith("S|rb2705|0|0|0|1|3675.00|")));
}

TEST_F(Quotations, RowsOpenTheSpecialOrderWindowsFilledIn) {
    const Control main = terminal.Start();
    const auto expectFilledIn = [&](std::string_view title, std::string_view contract, std::string_view price) {
        const Control window = terminal.Window(title);
        window.Find(IDC_ORDER_PRICE).WaitForText(price);
        EXPECT_THAT(window.Find(IDC_ORDER_CONTRACT).Text(), testing::HasSubstr(contract));
        terminal.Screenshot("quotations_special_order");
        window.Close();
    };
    // The menu acts on the row that it was opened on, not on the one selected before.
    const int steel = ShowRow("上期所", "rb2705");
    Futures().ClickCell(ShowRow("上期所", "cu2703"), FuturesKey::Last);
    Futures().RightClickCell(steel, FuturesKey::Last);
    terminal.PopupMenu().Choose("下条件单");
    expectFilledIn("条件单", "rb2705", "3501");
    EXPECT_EQ(Futures().CursorRow(), steel);

    terminal.Find(IDC_COMBINATION_TAB).Click();
    const GridControl grid = terminal.Grid(IDC_COMBINATION_GRID);
    grid.WaitForCell(1, CombinationKey::SpreadType, "SP期货跨期");
    gateway.SetQuote("m2705", 3010, 3009, 3011);
    grid.WaitForCell(1, CombinationKey::Ask, "-38");
    main.Screenshot("quotations_combinations");
    grid.DoubleClickCell(1, CombinationKey::Ask);
    expectFilledIn("交易所组合", "m2705&m2709", "-38");
}

// The order area's depth quotation hears only the quotation library's current contract, which a special-order window
// gives up when it closes.
// The order area keeps the contract typed there, and its depth follows that contract again.
TEST_F(Quotations, TheOrderAreasDepthFollowsItsContractWhenASpecialOrderWindowCloses) {
    const Control main = terminal.Start();
    main.Find(IDC_ORDER_CONTRACT).Enter("rb2705");
    main.Find(IDC_ORDER_PRICE).Focus();
    Futures().RightClickCell(ShowRow("上期所", "cu2703"), FuturesKey::Last);
    terminal.PopupMenu().Choose("下条件单");
    const Control window = terminal.Window("条件单");
    window.Find(IDC_ORDER_CONTRACT).WaitForText("cu2703");
    terminal.Poll();
    window.Close();
    window.WaitUntilGone();
    terminal.Poll();
    EXPECT_EQ(main.Find(IDC_ORDER_CONTRACT).Text(), "rb2705");

    gateway.SetQuote("rb2705", 3506, 3505, 3507);
    Futures().WaitForCell(Futures().WaitForRow(FuturesKey::Contract, "rb2705"), FuturesKey::Ask, "3507");
    main.Find(IDC_DEPTH_ASK1).WaitForText("3507");
    main.Find(IDC_DEPTH_ASK1).Click();
    main.Find(IDC_ORDER_PRICE).WaitForText("3507");
}
