// Every sender of an order, with a reply that does not come back readable. The order may be working at the exchange:
// the terminal sends nothing more about it, names it with the words to check, calls it neither refused nor failed,
// and queries the list in which it then shows.
#include <gmock/gmock.h>

#include "bus/cells/combination_cells.h"
#include "bus/cells/condition_cells.h"
#include "bus/cells/order_cells.h"
#include "bus/cells/profit_loss_cells.h"
#include "bus/codes/code_texts.h"
#include "bus/wire_line.h"
#include "frame/quotation/quote_texts.h"
#include "ledgerpane/combinations/combo_order_grid.h"
#include "ledgerpane/orders/order_grid.h"
#include "ledgerpane/positions/position_grid.h"
#include "ledgerpane/pre_orders/pre_order_grid.h"
#include "ledgerpane/profit_loss/profit_loss_list.h"
#include "resources/frame_ids.h"
#include "resources/ledgerpane_combinations_ids.h"
#include "resources/ledgerpane_conditions_ids.h"
#include "resources/ledgerpane_pre_orders_ids.h"
#include "resources/quotation_ids.h"
#include "resources/stopguard_ids.h"
#include "resources/tickets_ids.h"
#include "tests/terminal/outcomes/outcome_test.h"

using Fault = PracticeGateway::Fault;
using Side = PracticeGateway::Side;

namespace {

// The requests that move money or place what will. Each must arrive as often as the trader asked, and no more.
constexpr FunctionCode kMovers[] = {
    FunctionCode::SendOrder,          FunctionCode::CancelOrder,           FunctionCode::PlaceProfitLossOrder,
    FunctionCode::SendConditionOrder, FunctionCode::SendCombinationOrder,  FunctionCode::SendPreOrder,
    FunctionCode::BankTransfer,       FunctionCode::CancelCombinationOrder};

class Outcomes;

struct Sender {
    const char* name;
    FunctionCode damaged;  // the request whose reply comes back unreadable
    FunctionCode list;     // the query that lists what it placed
    std::string_view table;
    int numberCell;
    void (Outcomes::*send)();
    // Of each mover, what the trader asked for; the damaged one once unless it is named.
    std::vector<std::pair<FunctionCode, int>> asked = {};
    // The status-line field of the reply that holds what names the order: the first cell of its record, unless the
    // record follows a field of its own.
    int numberField = 5;
    // The commands of the damaged request. After a reply that never came no further one leaves.
    int pieces = 1;
    // Where the list shows each order's status, which must then be the books': a cancel changes only that.
    int statusCell = -1;
    // For a list that is a window's own: whether it shows what the books hold.
    bool (Outcomes::*shows)() = nullptr;
};

class Outcomes : public OutcomeTest, public testing::WithParamInterface<std::tuple<Sender, Damage>> {
protected:
    const Sender& TheSender() const { return std::get<0>(GetParam()); }

    void Spoil(FunctionCode function, Damage damage) {
        switch (damage) {
            case Damage::Lost: return gateway.SpoilReply(function, Fault::Drop);
            case Damage::CutAfterItsNumber: return gateway.ShortenReply(function, kRequestNoField);
            case Damage::UnknownStatus: return gateway.RewriteReply(function, kStatusField, "?");
            case Damage::NumberThatIsNone: return gateway.RewriteReply(function, TheSender().numberField, "1O0Z");
            case Damage::NumberTooLongForACell:
                return gateway.RewriteReply(function, TheSender().numberField, kNumberTooLongForACell);
        }
    }

    bool ListsWhatTheBooksHold() {
        const Sender& sender = TheSender();
        if (sender.shows) return (this->*sender.shows)();
        if (sender.table.empty()) return true;  // its list is a window's own
        std::vector<std::string> shown;
        const std::vector<Row> rows = terminal.Table(sender.table);
        for (const Row& row : rows) shown.push_back(row.cells.at(sender.numberCell));
        const std::vector<GatewayRow> books = gateway.Ask(sender.list);
        return !books.empty() && std::ranges::all_of(books, [&](const GatewayRow& row) {
            const auto listed = std::ranges::find(shown, row.cells.at(sender.numberCell));
            if (std::ranges::count(shown, row.cells.at(sender.numberCell)) != 1) return false;
            return sender.statusCell < 0 ||
                   rows[listed - shown.begin()].cells.at(sender.statusCell) == row.cells.at(sender.statusCell);
        });
    }

public:
    // The senders. Each starts the terminal, and ends when its order has been asked for.

    void SendFromTheOrderArea() {
        const Control main = terminal.Start();
        main.Find(IDC_ORDER_CONTRACT).Enter("rb2705");
        main.Find(IDC_ORDER_PRICE).Enter("3450");
        main.Find(IDC_ORDER_QUANTITY).Enter("2");
        SpoilTheNextReply();
        main.Find(IDC_PLAIN_ORDER).Click();
    }

    void SendFromThePopUp() {
        terminal.Start();
        terminal.PostBus(kFrameWindow, "_SelectMenuItem", {kFlashticket});
        Control popup;
        terminal.WaitUntil("the pop-up", [&] {
            for (const Control& shown : terminal.Windows()) {
                if (::GetDlgItem(shown.Handle(), IDC_FLASH_ALWAYS_ON_TOP)) popup = shown;
            }
            return static_cast<bool>(popup);
        });
        popup.Find(IDC_ORDER_CONTRACT).Enter("rb2705");
        popup.Find(IDC_ORDER_PRICE).Enter("3450");
        popup.Find(IDC_ORDER_QUANTITY).Enter("2");
        SpoilTheNextReply();
        popup.Find(IDC_FLASH_ORDER).Click();
    }

    GridControl SelectThePosition() {
        gateway.AddPosition("rb2705", Side::Buy, 2, 0, 3500);
        terminal.Start();
        ClickTab("查持仓");
        const GridControl positions = terminal.Grid(IDC_POSITIONS_GRID);
        positions.ClickCell(positions.WaitForRow(PositionKey::Contract, "rb2705"), PositionKey::Contract);
        return positions;
    }

    void CloseQuickly() {
        SelectThePosition();
        SpoilTheNextReply();
        terminal.Find(IDC_POSITIONS_CLOSE).Click();
    }

    void Lock() {
        SelectThePosition();
        SpoilTheNextReply();
        terminal.Find(IDC_POSITIONS_LOCK).Click();
    }

    // The close's reply is spoilt: the opening depends on it.
    void Reverse() {
        SelectThePosition();
        terminal.Find(IDC_POSITIONS_REVERSE).Click();
        const Control dialog = terminal.Window("反手委托");
        SpoilTheNextReply();
        dialog.Find(IDC_REVERSE_SEND).Click();
    }

    // The new order's reply is spoilt, after the old order was cancelled.
    void ChangePrice() {
        gateway.Ask(FunctionCode::SendOrder, "S|rb2705|0|0|0|2|3450|");
        terminal.Start();
        const GridControl orders = terminal.Grid(IDC_ORDERS_GRID);
        orders.ClickCell(orders.WaitForRow(OrderKey::Number, "1001"), OrderKey::Number);
        terminal.Find(IDC_ORDERS_CHANGE_PRICE).Click();
        const Control dialog = terminal.Window("改价下单");
        dialog.Find(IDC_CHANGE_PRICE).Enter("3460");
        SpoilTheNextReply();
        dialog.Find(IDC_CHANGE_CONFIRM).Click();
    }

    // The guard's reply is spoilt, after its opening order went out.
    void PlaceAProfitLossOrder() {
        terminal.Start();
        Open(IDC_OPEN_PROFIT_LOSS_ORDER, "盈损单");
        EnterOrder("m2705", "3000", "1");
        window.Find(IDC_LEVELS_STOP_ON).SetChecked(true);
        window.Find(IDC_LEVELS_STOP).Enter("10");
        SpoilTheNextReply();
        window.Find(IDC_WIN_LOSS_SEND).Click();
    }

    // Two lots of a position of four already have one.
    void PlaceAStopOrder() {
        gateway.AddPosition("m2705", Side::Buy, 4, 0, 3000);
        gateway.Ask(FunctionCode::PlaceProfitLossOrder, "-1|2950|3100|2|2||D||0|0|1||m|2705|||0|0|0|2||3000|");
        terminal.Start();
        ClickTab("查盈损单");
        const GridControl list = terminal.Grid(IDC_PROFIT_LOSSES_GRID);
        list.ClickCell(list.WaitForRow(ProfitLossKey::Number, "4001"), ProfitLossKey::Number);
        terminal.Find(IDC_PROFIT_LOSSES_MODIFY).Click();
        const Control dialog = terminal.Window("止损止盈设置");
        dialog.Find(IDC_STOPS_QUANTITY).Enter("2");
        terminal.WaitForRequests(FunctionCode::QueryProfitLossOrders);
        SpoilTheNextReply();
        dialog.Find(IDC_STOPS_ADD).Click();
    }

    // At or below 3510 while the last price is 3520: it waits, and the gateway asks nothing.
    void PlaceAConditionOrder() {
        gateway.SetQuote("rb2705", 3520, 3519, 3521);
        terminal.Start();
        Open(IDC_OPEN_CONDITION_ORDER, "条件单");
        EnterOrder("rb2705", "3520", "2");
        window.Find(IDC_TERM_PRICE).Enter("3510");
        SpoilTheNextReply();
        window.Find(IDC_TERM_SEND).Click();
    }

    void SendASingleLeg() {
        terminal.Start();
        Open(IDC_OPEN_SINGLE_LEG_ORDER, "交易所单腿");
        EnterOrder("m2705", "3000", "1");
        SpoilTheNextReply();
        window.Find(IDC_SINGLE_SEND).Click();
    }

    // With the key that buys at the ask.
    void SendWithOneKey() {
        const IniFile keys = terminal.Ini("OrderSettings.ini", "OneKey");
        keys.SetInt("Confirm", 0);
        gateway.SetQuote("rb2705", 3499, 3498, 3500);
        const Control main = terminal.Start();
        const GridControl futures = terminal.Grid(IDC_FUTURES_GRID);
        terminal.Find(IDC_FUTURES_GROUPS).Choose("上期所");
        const int row = futures.WaitForRow(FuturesKey::Contract, "rb2705");
        terminal.WaitUntil("the quote", [&] { return !futures.Cell(row, FuturesKey::Last).empty(); });
        main.Find("一键下单").SetChecked(true);
        futures.ClickCell(row, FuturesKey::Last);
        SpoilTheNextReply();
        terminal.Press('1');
    }

    // Three lots at once, in one piece.
    void SendABatch() {
        terminal.Start();
        Open(IDC_OPEN_BATCH_ORDER, "批量下单");
        EnterOrder("rb2705", "3450", "3");
        window.Find(IDC_BATCH_LOTS).Enter("3");
        window.Find(IDC_BATCH_INTERVAL).Enter("0");
        SpoilTheNextReply();
        window.Find(IDC_BATCH_START).Click();
    }

    void SendAPreOrder() {
        const GridControl list = StartWithPreOrders({"S|||rb2705|0|0|0|1|3480|"});
        list.DoubleClickCell(list.WaitForRow(PreOrderKey::Number, "2001"), PreOrderKey::Contract);
        const Control dialog = terminal.Window("发出预埋单");
        SpoilTheNextReply();
        dialog.Find(IDC_PRE_SEND_CONFIRM).Click();
    }

    void Transfer() {
        terminal.Start();
        terminal.Menu({"账户", "银期转账"});
        terminal.Find(IDC_TRANSFER_AMOUNT).Enter("300");
        terminal.Find(IDC_BANK_PASSWORD).Enter(PracticeGateway::kBankPassword);
        SpoilTheNextReply();
        terminal.Find(IDC_TRANSFER_SUBMIT).Click();
    }

    void SendACombination() {
        terminal.Start();
        Open(IDC_OPEN_COMBINATION_ORDER, "交易所组合");
        EnterOrder("SP m2705&m2709", "-55", "2");
        SpoilTheNextReply();
        window.Find(IDC_COMBINE_SEND).Click();
    }

    // It waits for the market to open.
    void TriggerAtTheOpening() {
        terminal.Start();
        terminal.Bus(kLedgerpane, "_OpenTrigger_Order",
                     {"rb2705", "S", "0", "0", "0", "2", "3450", "81000001", "S001"});
        terminal.WaitForHint("开盘触发单：1|rb2705|S|买入|开仓|投机|3450|2");
        SpoilTheNextReply();
        terminal.Bus(kLedgerpane, "_TradeStatus_Open", {"S001"});
    }

    // The cancels and batches.

    // Each of the books' combination orders once, in its state, and no row beside them.
    bool ShowsTheCombinationBooks() {
        // Its cells follow the account.
        const auto cell = [](const GatewayRow& row, CombinationOrderCell order) {
            return row.cells.at(static_cast<std::size_t>(order) + 1);
        };
        Texts books;
        for (const GatewayRow& row : gateway.Ask(FunctionCode::QueryCombinationOrders)) {
            books.push_back(cell(row, CombinationOrderCell::Number) + " " +
                            OrderStatusText(cell(row, CombinationOrderCell::Status)));
        }
        const GridControl grid = terminal.Grid(IDC_COMBO_ORDERS_GRID);
        const Texts numbers = grid.Column(ComboOrderKey::Number), states = grid.Column(ComboOrderKey::Status);
        Texts shown;
        for (std::size_t row = 0; row < numbers.size() && row < states.size(); ++row) {
            shown.push_back(numbers[row] + " " + states[row]);
        }
        std::ranges::sort(books);
        std::ranges::sort(shown);
        return !books.empty() && shown == books;
    }

    GridControl StartWithOrders(int count) {
        for (int order = 0; order < count; ++order) gateway.Ask(FunctionCode::SendOrder, "S|rb2705|0|0|0|2|3450|");
        terminal.Start();
        const GridControl orders = terminal.Grid(IDC_ORDERS_GRID);
        orders.WaitForRowCount(count);
        return orders;
    }

    void Cancel() {
        const GridControl orders = StartWithOrders(1);
        SpoilTheNextReply();
        orders.DoubleClickCell(0, OrderKey::Contract);
    }

    void CancelAllListed() {
        StartWithOrders(1);
        SpoilTheNextReply();
        terminal.Find(IDC_ORDERS_CANCEL_ALL).Click();
    }

    // The quotation window's key, while the order page lists only the orders that cannot be cancelled.
    void CancelAllWithTheKey() {
        const GridControl orders = StartWithOrders(1);
        terminal.Find(IDC_ORDERS_FINISHED).Click();
        orders.WaitForRowCount(0);
        const GridControl futures = terminal.Grid(IDC_FUTURES_GRID);
        terminal.Find(IDC_FUTURES_GROUPS).Choose("上期所");
        const int row = futures.WaitForRow(FuturesKey::Contract, "rb2705");
        terminal.Main().Find("一键下单").SetChecked(true);
        futures.ClickCell(row, FuturesKey::Contract);
        SpoilTheNextReply();
        terminal.Press(VK_DECIMAL);
    }

    // It rests below the spread's bid.
    void CancelACombination() {
        gateway.SetQuote("m2705", 3064, 3063, 3065);
        gateway.Ask(FunctionCode::SendCombinationOrder, "82000001|D|D001|0|2|1|2|5|SP|0|0|0|0|0|0|m2705|m2709|||");
        terminal.Start();
        ClickTab("查组合委托");
        const GridControl orders = terminal.Grid(IDC_COMBO_ORDERS_GRID);
        orders.WaitForRow(ComboOrderKey::Number, "700001");
        SpoilTheNextReply();
        orders.DoubleClickCell(0, ComboOrderKey::Legs);
    }

    // The first piece's reply is spoilt.
    void SendAllPreOrders() {
        StartWithPreOrders({"S|||rb2705|0|0|0|1|3480|", "S|||rb2705|0|0|0|1|3470|"});
        terminal.Find(IDC_PRE_ORDERS_CHECK_ALL).Click();
        SpoilTheNextReply();
        terminal.Find(IDC_PRE_ORDERS_SEND).Click();
    }

    // The damage meets the sender's request, and nothing before it.
    void SpoilTheNextReply() {
        ForgetTheStart();
        Spoil(TheSender().damaged, std::get<1>(GetParam()));
    }
};

// A cancel of an order in the order table: the reply names the order after the account, and the list shows the
// order's new status.
Sender CancelSender(const char* name, void (Outcomes::*send)()) {
    constexpr int kNumberField = 6;
    return {name,
            FunctionCode::CancelOrder,
            FunctionCode::QueryOrders,
            kOrderTable,
            static_cast<int>(OrderCell::Number),
            send,
            {},
            kNumberField,
            1,
            static_cast<int>(OrderCell::Status)};
}

const Sender kSenders[] = {
    {"OrderArea", FunctionCode::SendOrder, FunctionCode::QueryOrders, kOrderTable, static_cast<int>(OrderCell::Number),
     &Outcomes::SendFromTheOrderArea},
    {"PopUp", FunctionCode::SendOrder, FunctionCode::QueryOrders, kOrderTable, static_cast<int>(OrderCell::Number),
     &Outcomes::SendFromThePopUp},
    {"QuickClose", FunctionCode::SendOrder, FunctionCode::QueryOrders, kOrderTable, static_cast<int>(OrderCell::Number),
     &Outcomes::CloseQuickly},
    {"Lock", FunctionCode::SendOrder, FunctionCode::QueryOrders, kOrderTable, static_cast<int>(OrderCell::Number),
     &Outcomes::Lock},
    {"Reverse", FunctionCode::SendOrder, FunctionCode::QueryOrders, kOrderTable, static_cast<int>(OrderCell::Number),
     &Outcomes::Reverse},
    {"ChangeOfPrice",
     FunctionCode::SendOrder,
     FunctionCode::QueryOrders,
     kOrderTable,
     static_cast<int>(OrderCell::Number),
     &Outcomes::ChangePrice,
     {{FunctionCode::SendOrder, 1}, {FunctionCode::CancelOrder, 1}}},
    {"ProfitLoss",
     FunctionCode::PlaceProfitLossOrder,
     FunctionCode::QueryProfitLossOrders,
     kProfitLossOrderTable,
     static_cast<int>(ProfitLossCell::Number),
     &Outcomes::PlaceAProfitLossOrder,
     {{FunctionCode::SendOrder, 1}, {FunctionCode::PlaceProfitLossOrder, 1}}},
    {"Stop", FunctionCode::PlaceProfitLossOrder, FunctionCode::QueryProfitLossOrders, kProfitLossOrderTable,
     static_cast<int>(ProfitLossCell::Number), &Outcomes::PlaceAStopOrder},
    {"Condition", FunctionCode::SendConditionOrder, FunctionCode::QueryConditionOrders, kConditionOrderTable,
     static_cast<int>(ConditionCell::Number), &Outcomes::PlaceAConditionOrder},
    {"SingleLeg", FunctionCode::SendOrder, FunctionCode::QueryOrders, kOrderTable, static_cast<int>(OrderCell::Number),
     &Outcomes::SendASingleLeg},
    {"OneKey", FunctionCode::SendOrder, FunctionCode::QueryOrders, kOrderTable, static_cast<int>(OrderCell::Number),
     &Outcomes::SendWithOneKey},
    {"Batch", FunctionCode::SendOrder, FunctionCode::QueryOrders, kOrderTable, static_cast<int>(OrderCell::Number),
     &Outcomes::SendABatch},
    {"PreOrder", FunctionCode::SendPreOrder, FunctionCode::QueryOrders, kOrderTable,
     static_cast<int>(OrderCell::Number), &Outcomes::SendAPreOrder},
    // Its order follows the account.
    {"Combination", FunctionCode::SendCombinationOrder, FunctionCode::QueryCombinationOrders, "", 0,
     &Outcomes::SendACombination, {}, 6},
    {"OpenTrigger", FunctionCode::SendOrder, FunctionCode::QueryOrders, kOrderTable,
     static_cast<int>(OrderCell::Number), &Outcomes::TriggerAtTheOpening},
    {"Transfer", FunctionCode::BankTransfer, FunctionCode::QueryBankTransfers, "", 0, &Outcomes::Transfer},
    CancelSender("Cancel", &Outcomes::Cancel),
    CancelSender("CancelAll", &Outcomes::CancelAllListed),
    CancelSender("CancelAllKey", &Outcomes::CancelAllWithTheKey),
    {"CombinationCancel",
     FunctionCode::CancelCombinationOrder,
     FunctionCode::QueryCombinationOrders,
     "",
     0,
     &Outcomes::CancelACombination,
     {},
     6,
     1,
     -1,
     &Outcomes::ShowsTheCombinationBooks},
    {"SendAllPreOrders",
     FunctionCode::SendPreOrder,
     FunctionCode::QueryOrders,
     kOrderTable,
     static_cast<int>(OrderCell::Number),
     &Outcomes::SendAllPreOrders,
     {},
     5,
     2},
};

// The gateway's books are the judge: it has the order once, and nothing that was not asked for; the trader was told
// to check it and not that it failed; the list was queried after it, and shows it.
TEST_P(Outcomes, AnOrderOfUnknownOutcomeIsNamedQueriedAndNeverSentAgain) {
    const Sender& sender = TheSender();
    (this->*sender.send)();

    EXPECT_TRUE(terminal.WaitUntil("the list to be queried after the order",
                                   [&] { return WasQueriedAfter(sender.damaged, sender.list); }));
    EXPECT_TRUE(terminal.WaitUntil("the books to be listed", [&] { return ListsWhatTheBooksHold(); }));
    // The sender hears of its order after the query has gone out, and a window may tell the trader in a box.
    EXPECT_TRUE(terminal.WaitUntil("the trader to be told to check the order",
                                   [&] { return Told().find(kWordsToCheck) != std::string::npos; }));
    terminal.WaitForPushes();
    terminal.Settle();

    const bool lost = std::get<1>(GetParam()) == Damage::Lost;
    for (const FunctionCode mover : kMovers) {
        int asked = mover == sender.damaged ? (lost ? 1 : sender.pieces) : 0;
        for (const auto& [function, times] : sender.asked) asked = function == mover ? times : asked;
        EXPECT_EQ(std::ranges::count(Sent(), mover), asked) << "request " << static_cast<int>(mover);
    }
    ExpectTheWordsToCheckAndNoneOfFailure();
}

INSTANTIATE_TEST_SUITE_P(Senders, Outcomes,
                         testing::Combine(testing::ValuesIn(kSenders),
                                          testing::Values(Damage::Lost, Damage::CutAfterItsNumber,
                                                          Damage::UnknownStatus, Damage::NumberThatIsNone,
                                                          Damage::NumberTooLongForACell)),
                         [](const testing::TestParamInfo<std::tuple<Sender, Damage>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + NameOf(std::get<1>(info.param));
                         });

}  // namespace
