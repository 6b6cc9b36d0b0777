#include <atomic>
#include <thread>

#include "frame/quotation/quote_texts.h"
#include "resources/host_ids.h"
#include "resources/quotation_ids.h"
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
    gateway.SetQuote("IF2703", 3939, 3938.8, 3939.2);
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
