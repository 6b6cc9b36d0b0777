// One trader's day from the login to the exit, with the settings as they are shipped.
#include "bus/cells/funds_cells.h"
#include "bus/cells/order_cells.h"
#include "frame/quotation/quote_texts.h"
#include "ledgerpane/combinations/combo_order_grid.h"
#include "ledgerpane/conditions/condition_list.h"
#include "ledgerpane/orders/order_grid.h"
#include "ledgerpane/positions/position_grid.h"
#include "ledgerpane/pre_orders/pre_order_grid.h"
#include "ledgerpane/profit_loss/profit_loss_list.h"
#include "resources/frame_ids.h"
#include "resources/host_ids.h"
#include "resources/ledgerpane_combinations_ids.h"
#include "resources/ledgerpane_conditions_ids.h"
#include "resources/ledgerpane_pre_orders_ids.h"
#include "resources/quotation_ids.h"
#include "resources/settlesheet_ids.h"
#include "resources/stopguard_ids.h"
#include "resources/tickets_ids.h"
#include "tests/terminal/driver/page_comparison.h"
#include "tests/terminal/driver/trader_test.h"

using namespace testing;

namespace {

// Set by ChangeTheLoginPassword. After that LockAndUnlock and the second login depend on it, and
// ExpectNoPasswordInAnyFile searches the terminal's files for it.
constexpr char kNewPassword[] = "dusk2468";

// Each step method leans on the ones before it. The gateway numbers ordinary orders from 1001 as
// they are placed, and the steps wait for those numbers literally, so an order added, dropped or
// moved shifts the later numbers and the list in ExpectTheBooksToHoldWhatWasAskedFor. Orders that
// the trader does not send one by one count too: a condition order places 1007, one batch 1009 and
// 1010.
class TradingDay : public TraderTest {
protected:
    // Sets `window`, where Send looks up its buttons, so it has to come before the trading steps.
    void LogIn() {
        window = terminal.Start();
        terminal.WaitForHint("交易网关连接。");
    }

    // Waiting for 3500 first makes the change to 3480 visible as an update rather than as the
    // first figure to arrive. The bid of 3479 set here is the price at which CloseThePosition
    // sells.
    void WatchQuotes() {
        const GridControl quotes = terminal.Grid(IDC_FUTURES_GRID);
        const int row = quotes.WaitForRow(FuturesKey::Contract, "rb2705");
        quotes.WaitForCell(row, FuturesKey::Last, "3500");
        gateway.SetQuote("rb2705", 3480, 3479, 3481);
        quotes.WaitForCell(row, FuturesKey::Last, "3480");
    }

    // A bid of 3450 is below the ask of 3481, so it rests as order 1001 until the next step fills
    // part of it.
    void BidBelowTheMarket() {
        EnterOrder("rb2705", "3450", "5");
        Send(IDC_PLAIN_ORDER, "rb2705");
        WaitForOrder("1001", "已经报入");
    }

    // Two of the five lots are filled: they are the position that CloseThePosition sells, and the
    // other three are left for the price change.
    void GetAPartFilled() {
        gateway.Fill("1001", 2);
        WaitForOrder("1001", "部分成交");
    }

    // A price change is a cancellation and a new order: 1001 ends partly filled and partly
    // cancelled, and its remaining 5 - 2 = 3 lots go out again as 1002 at 3460.
    void RaiseThePriceOfTheRest() {
        SelectOrder("1001");
        terminal.Find(IDC_ORDERS_CHANGE_PRICE).Click();
        const Control dialog = terminal.Window("改价下单");
        dialog.Find(IDC_CHANGE_PRICE).Enter("3460");
        dialog.Find(IDC_CHANGE_CONFIRM).Click();
        terminal.Answer("价格：3460");
        WaitForOrder("1001", "部成部撤");
        WaitForOrder("1002", "已经报入");
    }

    void CancelTheRest() {
        ChooseFromMenu(Orders(), SelectOrder("1002"), "撤单");
        terminal.Answer("待撤委托单号: 1002");
        WaitForOrder("1002", "已经撤销");
    }

    // Sells the two filled lots as order 1003. The position is gone once the table holds nothing
    // but its two subtotal rows.
    void CloseThePosition() {
        SelectPosition("rb2705");
        Send(IDC_POSITIONS_CLOSE, "rb2705");
        WaitForColumn(Positions(), PositionKey::Contract, {"买小计", "卖小计"});
    }

    // The purchase is 1004. One confirmation then covers both halves of the reversal: 1005 closes
    // the three bought lots and 1006 opens three sold ones, hence the 3 in the first row.
    void BuyAndReverse() {
        EnterOrder("m2705", "3001", "3");
        Send(IDC_PLAIN_ORDER, "m2705");
        SelectPosition("m2705");
        terminal.Find(IDC_POSITIONS_REVERSE).Click();
        terminal.Window("反手委托").Find(IDC_REVERSE_SEND).Click();
        EXPECT_THAT(terminal.Answer("委托确认"), AllOf(HasSubstr("卖出 平仓"), HasSubstr("卖出 开仓")));
        Positions().WaitForCell(0, PositionKey::SellLots, "3");
    }

    // No later step sends or deletes the pre-order, so 2001 is still expected in its list both
    // before and after the second login.
    void KeepAPreOrder() {
        EnterOrder("cu2703", "67000", "1");
        window.Find(IDC_PLAIN_PRE_ORDER).Click();
        terminal.WaitForHint("预埋单号：2001");
        ClickTab("查预埋");
        WaitForColumn(terminal.Grid(IDC_PRE_ORDERS_GRID), PreOrderKey::Contract, {"cu2703"});
    }

    // 3040 is the trigger and 3042 the limit. A last price of 3040 just meets the trigger, and the
    // limit covers the ask of 3041, so order 1007 is filled in full.
    void BuyOnACondition() {
        Open(IDC_OPEN_CONDITION_ORDER, "条件单");
        EnterOrder("m2709", "3042", "1");
        window.Find(IDC_TERM_PRICE).Enter("3040");  // at or below
        Send(IDC_TERM_SEND, "条件下单确认");
        terminal.Answer("条件单号：3001");
        gateway.SetQuote("m2709", 3040, 3039, 3041);
        WaitForOrder("1007", "全部成交");
    }

    // The levels are distances from the order price: the stop triggers at 6001 - 30 = 5971 and the
    // target at 6001 + 60 = 6061. The opening order is 1008, the number by which the profit/loss
    // list is checked later.
    void BuyWithAStopAndATarget() {
        Open(IDC_OPEN_PROFIT_LOSS_ORDER, "盈损单");
        EnterOrder("SR705", "6001", "2");
        window.Find(IDC_LEVELS_STOP_ON).SetChecked(true);
        window.Find(IDC_LEVELS_STOP).Enter("30");
        window.Find(IDC_LEVELS_TAKE_ON).SetChecked(true);
        window.Find(IDC_LEVELS_TAKE).Enter("60");
        Send(IDC_WIN_LOSS_SEND, "SR705");
        ClickTab("查条件单");
        terminal.Grid(IDC_CONDITIONS_GRID).WaitForRow(ConditionKey::Trigger, "<=5971");
    }

    // Five lots in batches of three make 1009 with 3 lots and 1010 with 2, so waiting for the
    // second number covers both. At 3440 they rest below the market, which leaves 1009 open for
    // LockAndUnlock to fill.
    void BidInBatches() {
        Open(IDC_OPEN_BATCH_ORDER, "批量下单");
        EnterOrder("rb2705", "3440", "5");
        window.Find(IDC_BATCH_LOTS).Enter("3");
        window.Find(IDC_BATCH_INTERVAL).Enter("0");
        window.Find(IDC_BATCH_START).Click();
        terminal.Window("批量下单进度").Find("关闭").Click();
        window.Close();
        WaitForOrder("1010", "已经报入");
    }

    // Nobody cancels 1011: a fill-or-kill order that is not filled whole at once does not rest.
    void BidFillOrKill() {
        Open(IDC_OPEN_SINGLE_LEG_ORDER, "交易所单腿");
        EnterOrder("IF2703", "3890.2", "1");
        window.Find(IDC_ATTR_VALIDITY).Choose("FOK");
        Send(IDC_SINGLE_SEND, "IF2703");
        WaitForOrder("1011", "已经撤销");
    }

    // The price is the difference between the two legs, so it may be negative. Combination orders
    // have a number series of their own and do not appear among the eleven ordinary orders.
    void BidForASpread() {
        Open(IDC_OPEN_COMBINATION_ORDER, "交易所组合");
        EnterOrder("SP m2705&m2709", "-80", "2");
        Send(IDC_COMBINE_SEND, "组合委托确认");
        terminal.WaitForHint("700001");
    }

    // The first transfer keeps the kind that the page opens with, a deposit; the second is a
    // withdrawal. The net is 5000 - 1200.50 = 3799.50, which ReadTheStatement looks for again.
    void TransferMoneyInAndOut() {
        terminal.Menu({"账户", "银期转账"});
        terminal.Find(IDC_BANK_PASSWORD).Enter(PracticeGateway::kBankPassword);
        SubmitTransfer("5000");
        terminal.Answer("发送请求已成功");
        terminal.Find(IDC_TRANSFER_KIND).Choose("期转银(出金)");
        terminal.Find(IDC_FUND_PASSWORD).Enter(PracticeGateway::kFundPassword);
        SubmitTransfer("1200.50");
        terminal.Answer("发送请求已成功");
        EXPECT_EQ(gateway.Funds()[FundsCell::NetDeposit], "3799.50");
    }

    void ReadTheStatement() {
        terminal.Menu({"账户", "结算单"});
        terminal.Find(IDC_STATEMENT_QUERY).Click();
        const GridControl statement = terminal.Grid(IDC_STATEMENT_LIST);
        statement.WaitForRow(0, "成交记录");
        EXPECT_THAT(statement.Column(0), Contains(HasSubstr("3799.50")));
    }

    void ChangeTheLoginPassword() {
        terminal.Menu({"账户", "修改密码"});
        ChangePassword(PracticeGateway::kPassword, kNewPassword);
        terminal.Answer("修改交易密码成功！");
        terminal.Menu({"交易", "普通下单"});
    }

    // A bid is filled while the trader is away.
    void LockAndUnlock() {
        terminal.Menu({"系统", "锁定屏幕"});
        const Control lock = terminal.Window("屏幕已锁定");
        EXPECT_FALSE(terminal.Main().IsVisible());
        gateway.Fill("1009", 3);
        // The replaced password is tried first and must not unlock: the second round still needs
        // the lock window's fields.
        for (const char* password : {PracticeGateway::kPassword, kNewPassword}) {
            lock.Find(IDC_UNLOCK_PASSWORD).Enter(password);
            lock.Find(IDOK).Click();
        }
        lock.WaitUntilGone();
        WaitForOrder("1009", "全部成交");
    }

    // Compares the orders in sequence, 1001 to 1011, with the cancelled ones among them.
    void ExpectTheBooksToHoldWhatWasAskedFor() {
        Texts orders;
        for (const Row& order : gateway.Orders()) {
            using enum OrderCell;
            orders.push_back(Format("%s%s %s %sx%s", order[BuySellText], order[OpenCloseText], order[Contract],
                                    order[Price], order[Quantity]));
        }
        EXPECT_THAT(orders, ElementsAre("买入开仓 rb2705 3450x5", "买入开仓 rb2705 3460x3", "卖出平今 rb2705 3479x2",
                                        "买入开仓 m2705 3001x3", "卖出平仓 m2705 2999x3", "卖出开仓 m2705 2999x3",
                                        "买入开仓 m2709 3042x1", "买入开仓 SR705 6001x2", "买入开仓 rb2705 3440x3",
                                        "买入开仓 rb2705 3440x2", "买入开仓 IF2703 3890.2x1"));
    }

    void ExpectThePagesToEqualTheBooks() {
        ExpectPage("查委托", Page::Orders);
        ExpectPage("查成交", Page::Deals);
        ExpectPage("查持仓", Page::Positions);
        ExpectPage("查持仓", Page::CancellableOrders);
        ExpectPage("查资金", Page::Funds);
        ExpectList("查预埋", IDC_PRE_ORDERS_GRID, PreOrderKey::Number, {"2001"});
        ExpectActiveConditions({"<=5971", ">=6061"});
        ExpectList("查盈损单", IDC_PROFIT_LOSSES_GRID, ProfitLossKey::OpenOrderNumber, {"1008"});
        ExpectList("组合委托", IDC_COMBO_ORDERS_GRID, ComboOrderKey::Number, {"700001"});
    }

    // Has to run before the exit, while the terminal can still be asked for its block count.
    void ExpectNoFrameMemoryInUse() {
        terminal.WaitUntil("the frame memory to be given back", [&] { return terminal.FrameBlocks() == 0; });
    }

    // The withdrawal's amount must turn up in some file first; without that, a terminal that
    // traced nothing would pass the password search.
    void ExpectNoPasswordInAnyFile() {
        ASSERT_THAT(terminal.FilesContaining("|1200.50|"), Not(IsEmpty())) << "the requests are not traced";
        for (const char* password : {PracticeGateway::kPassword, kNewPassword, PracticeGateway::kFundPassword,
                                     PracticeGateway::kBankPassword}) {
            EXPECT_THAT(terminal.FilesContaining(password), IsEmpty()) << password;
        }
    }

private:
    GridControl Orders() { return terminal.Grid(IDC_ORDERS_GRID); }
    GridControl Positions() { return terminal.Grid(IDC_POSITIONS_GRID); }

    void Send(int button, std::string_view question) {
        window.Find(button).Click();
        terminal.Answer(question);
    }

    // Opens the orders page itself, and leaves it open for a SelectOrder that follows.
    void WaitForOrder(std::string_view number, std::string_view status) {
        ClickTab("查委托");
        Orders().WaitForCell(Orders().WaitForRow(OrderKey::Number, number), OrderKey::Status, status);
    }

    // Does not switch tabs, so the orders page must already be showing. The row is returned for
    // callers that go on to open its menu.
    int SelectOrder(std::string_view number) {
        const int row = Orders().WaitForRow(OrderKey::Number, number);
        Orders().ClickCell(row, OrderKey::Number);
        return row;
    }

    void SelectPosition(std::string_view contract) {
        terminal.Press('3', VK_MENU);
        Positions().ClickCell(Positions().WaitForRow(PositionKey::Contract, contract), PositionKey::Contract);
    }

    // The booked rows are read once, the shown ones again at each look. The comparison after the
    // wait prints the difference if the two never met.
    void ExpectPage(std::string_view tab, Page page) {
        ClickTab(tab);
        const PageComparison comparison(terminal, page);
        const Texts booked = comparison.Booked();
        ASSERT_THAT(booked, Not(IsEmpty())) << tab;
        terminal.WaitUntil(Format("%s to equal the books", tab), [&] { return comparison.Shown() == booked; });
        EXPECT_EQ(comparison.Shown(), booked);
    }

    // One that has fired may stay listed until the next query.
    void ExpectActiveConditions(const Texts& triggers) {
        ClickTab("查条件单");
        const GridControl conditions = terminal.Grid(IDC_CONDITIONS_GRID);
        terminal.WaitUntil("the active conditions " + PrintToString(triggers), [&] {
            Texts active;
            for (const Row& row : conditions.Rows()) {
                if (row[ConditionKey::State] == "激活") active.push_back(row[ConditionKey::Trigger]);
            }
            return active == triggers;
        });
    }

    void ExpectList(std::string_view tab, int grid, const BusItem& key, const Texts& texts) {
        ClickTab(tab);
        WaitForColumn(terminal.Grid(grid), key, texts);
    }
};

TEST_F(TradingDay, FromLoginToExit) {
    LogIn();
    WatchQuotes();

    BidBelowTheMarket();
    GetAPartFilled();
    RaiseThePriceOfTheRest();
    CancelTheRest();
    CloseThePosition();
    BuyAndReverse();

    KeepAPreOrder();
    BuyOnACondition();
    BuyWithAStopAndATarget();
    BidInBatches();
    BidFillOrKill();
    BidForASpread();

    TransferMoneyInAndOut();
    ReadTheStatement();
    ChangeTheLoginPassword();
    LockAndUnlock();
    ExpectThePagesToEqualTheBooks();  // as the pushes have kept them

    terminal.LogInAgain(kNewPassword);
    ExpectThePagesToEqualTheBooks();  // as fetched anew
    ExpectNoFrameMemoryInUse();
    terminal.Exit();  // which validates the heaps

    // The gateway keeps its books after the terminal has gone, and searching the files now
    // includes what was written during the exit.
    ExpectTheBooksToHoldWhatWasAskedFor();
    ExpectNoPasswordInAnyFile();
}

}  // namespace
