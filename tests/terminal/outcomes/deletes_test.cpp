// A delete of an order that rests on the server, and an order that goes out in pieces, with a reply that does not come
// back readable. A stop that is gone no longer guards, and one that is still there may fire; pieces that went out
// work at the exchange. The terminal sends nothing that rests on what it cannot read, tells the trader what to check
// and what went out, never calls it refused or asks for it again, and queries the list that shows it.
#include "bus/cells/condition_cells.h"
#include "bus/cells/order_cells.h"
#include "bus/cells/pre_order_cells.h"
#include "bus/cells/profit_loss_cells.h"
#include "ledgerpane/conditions/condition_list.h"
#include "ledgerpane/orders/order_grid.h"
#include "ledgerpane/pre_orders/pre_order_grid.h"
#include "ledgerpane/profit_loss/profit_loss_list.h"
#include "ledgerpane/profit_loss/stop_order_list.h"
#include "resources/ledgerpane_conditions_ids.h"
#include "resources/ledgerpane_pre_orders_ids.h"
#include "tests/terminal/outcomes/outcome_test.h"

using testing::HasSubstr;
using testing::Not;
using Fault = PracticeGateway::Fault;
using Side = PracticeGateway::Side;

namespace {

// The status-line field of a reply that holds the first cell of its record: the number that a delete names.
constexpr int kNumberField = 5;

class Deletes;

struct Deleter {
    const char* name;
    FunctionCode damaged;
    FunctionCode list;
    std::string_view table;
    std::vector<int> cells;  // what a row of the list must show as the books have it: its number, and its state
    void (Deletes::*remove)();
    bool readsTheNumber = true;  // the reply to a pre-order's delete names nothing
    bool replaces = false;       // a new order follows the delete
};

void PrintTo(const Deleter& deleter, std::ostream* out) {
    *out << deleter.name;
}

class Deletes : public OutcomeTest, public testing::WithParamInterface<std::tuple<Deleter, Damage>> {
protected:
    const Deleter& TheDeleter() const { return std::get<0>(GetParam()); }

    void SpoilTheDelete() {
        ForgetTheStart();
        const FunctionCode function = TheDeleter().damaged;
        switch (std::get<1>(GetParam())) {
            case Damage::Lost: return gateway.SpoilReply(function, Fault::Drop);
            case Damage::CutAfterItsNumber: return gateway.ShortenReply(function, kRequestNoField);
            case Damage::UnknownStatus: return gateway.RewriteReply(function, kStatusField, "?");
            case Damage::NumberThatIsNone: return gateway.RewriteReply(function, kNumberField, "1O0Z");
            case Damage::NumberTooLongForACell:
                return gateway.RewriteReply(function, kNumberField, kNumberTooLongForACell);
        }
    }

    std::vector<std::string> Shown(const std::vector<std::string>& cells) const {
        std::vector<std::string> shown;
        for (const int cell : TheDeleter().cells) shown.push_back(cells.at(cell));
        return shown;
    }

    bool ListsWhatTheBooksHold() {
        std::vector<std::vector<std::string>> listed, books;
        for (const Row& row : terminal.Table(TheDeleter().table)) listed.push_back(Shown(row.cells));
        for (const GatewayRow& row : gateway.Ask(TheDeleter().list)) books.push_back(Shown(row.cells));
        std::ranges::sort(listed);
        std::ranges::sort(books);
        return listed == books;
    }

    // Profit/loss order 4001 on two lots of a position of four.
    void GuardAPosition() {
        gateway.AddPosition("m2705", Side::Buy, 4, 0, 3000);
        gateway.Ask(FunctionCode::PlaceProfitLossOrder, "-1|2950|3100|2|2||D||0|0|1||m|2705|||0|0|0|2||3000|");
        terminal.Start();
        ClickTab("查盈损单");
        m_profitLosses.emplace(terminal.Grid(IDC_PROFIT_LOSSES_GRID));
        m_profitLosses->ClickCell(m_profitLosses->WaitForRow(ProfitLossKey::Number, "4001"), ProfitLossKey::Number);
    }

    Control OpenStopSettings() {
        GuardAPosition();
        terminal.Find(IDC_PROFIT_LOSSES_MODIFY).Click();
        const Control dialog = terminal.Window("止损止盈设置");
        WaitForColumn(dialog.Grid(IDC_STOPS_GRID), StopOrderKey::Number, {"4001"});
        m_profitLosses->WaitForRowCount(1);  // the page's query, which an urgent request would displace
        return dialog;
    }

public:
    void DeleteOnTheProfitLossPage() {
        GuardAPosition();
        SpoilTheDelete();
        terminal.Find(IDC_PROFIT_LOSSES_DELETE).Click();
    }

    void DeleteInTheStopSettings() {
        const Control dialog = OpenStopSettings();
        SpoilTheDelete();
        dialog.Find(IDC_STOPS_DELETE).Click();
    }

    // A delete, then a placing that rests on it.
    void ChangeInTheStopSettings() {
        const Control dialog = OpenStopSettings();
        dialog.Find(IDC_STOPS_STOP_LOSS).Enter("2960");
        SpoilTheDelete();
        dialog.Find(IDC_STOPS_MODIFY).Click();
    }

    void DeleteOnTheConditionPage() {
        gateway.Ask(FunctionCode::SendConditionOrder, "m2709|D|||0|0|0|2|3122|0|99999|3120|0|-1|-1|0||0|1|");
        terminal.Start();
        ClickTab("查条件单");
        const GridControl list = terminal.Grid(IDC_CONDITIONS_GRID);
        list.ClickCell(list.WaitForRow(ConditionKey::Number, "3001"), ConditionKey::Number);
        SpoilTheDelete();
        terminal.Find(IDC_CONDITIONS_DELETE).Click();
    }

    void DeleteOnThePreOrderPage() {
        StartWithPreOrders({"S|||rb2705|0|0|0|1|3480|"});
        terminal.Find(IDC_PRE_ORDERS_CHECK_ALL).Click();
        SpoilTheDelete();
        terminal.Find(IDC_PRE_ORDERS_DELETE).Click();
    }

private:
    std::optional<GridControl> m_profitLosses;
};

const std::vector<int> kProfitLossCells{static_cast<int>(ProfitLossCell::Number),
                                        static_cast<int>(ProfitLossCell::State)};

const Deleter kDeleters[] = {
    {"ProfitLossPage", FunctionCode::DeleteProfitLossOrder, FunctionCode::QueryProfitLossOrders, kProfitLossOrderTable,
     kProfitLossCells, &Deletes::DeleteOnTheProfitLossPage},
    {"StopSettings", FunctionCode::DeleteProfitLossOrder, FunctionCode::QueryProfitLossOrders, kProfitLossOrderTable,
     kProfitLossCells, &Deletes::DeleteInTheStopSettings},
    {"StopSettingsChange", FunctionCode::DeleteProfitLossOrder, FunctionCode::QueryProfitLossOrders,
     kProfitLossOrderTable, kProfitLossCells, &Deletes::ChangeInTheStopSettings, true, true},
    {"ConditionPage",
     FunctionCode::DropConditionOrder,
     FunctionCode::QueryConditionOrders,
     kConditionOrderTable,
     {static_cast<int>(ConditionCell::Number), static_cast<int>(ConditionCell::State)},
     &Deletes::DeleteOnTheConditionPage},
    {"PreOrderPage", FunctionCode::DeletePreOrder, FunctionCode::QueryPreOrders, kPreOrderTable,
     {static_cast<int>(PreOrderCell::Number)}, &Deletes::DeleteOnThePreOrderPage, false},
};

// The books are the judge: the delete arrived once and nothing followed it, the trader was told to check it and not
// that it failed, and the list was queried after it and shows what the books hold.
TEST_P(Deletes, ADeleteOfUnknownOutcomeIsNamedQueriedAndNothingRestsOnIt) {
    const Deleter& deleter = TheDeleter();
    if (std::get<1>(GetParam()) == Damage::NumberThatIsNone && !deleter.readsTheNumber) GTEST_SKIP();
    (this->*deleter.remove)();

    EXPECT_TRUE(terminal.WaitUntil("the list to be queried after the delete",
                                   [&] { return WasQueriedAfter(deleter.damaged, deleter.list); }));
    EXPECT_TRUE(terminal.WaitUntil("the books to be listed", [&] { return ListsWhatTheBooksHold(); }));
    EXPECT_TRUE(terminal.WaitUntil("the trader to be told to check the delete",
                                   [&] { return Told().find(kWordsToCheck) != std::string::npos; }));
    terminal.WaitForPushes();
    terminal.Settle();

    EXPECT_EQ(std::ranges::count(Sent(), deleter.damaged), 1);
    // The new stop would stand beside the old one, and both could fire.
    EXPECT_EQ(std::ranges::count(Sent(), FunctionCode::PlaceProfitLossOrder), 0);
    if (deleter.replaces) {
        EXPECT_THAT(Told(), HasSubstr("新的止盈止损单没有下"));
    }
    ExpectTheWordsToCheckAndNoneOfFailure();
}

INSTANTIATE_TEST_SUITE_P(Deleters, Deletes,
                         testing::Combine(testing::ValuesIn(kDeleters),
                                          testing::Values(Damage::Lost, Damage::CutAfterItsNumber,
                                                          Damage::UnknownStatus, Damage::NumberThatIsNone)),
                         [](const testing::TestParamInfo<std::tuple<Deleter, Damage>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + NameOf(std::get<1>(info.param));
                         });

using Pieces = OutcomeTest;

// Three lots at a new price go out in pieces of at most two. The second piece is refused: two lots of the new price
// work, and a trader told that the change was refused would order them again.
TEST_F(Pieces, AChangeOfPriceThatWentOutInPartSaysWhatWentOutAndNeverAsksToOrderAgain) {
    const IniFile limits = terminal.Ini("OrderSettings.ini", "Contract1");
    limits.SetText("Contract", "rb2705");
    limits.SetText("Exchange", "S");
    limits.SetInt("MaxLimitOrderLots", 2);
    gateway.Ask(FunctionCode::SendOrder, "S|rb2705|0|0|0|3|3450|");
    terminal.Start();
    const GridControl orders = terminal.Grid(IDC_ORDERS_GRID);
    orders.ClickCell(orders.WaitForRow(OrderKey::Number, "1001"), OrderKey::Number);
    terminal.Find(IDC_ORDERS_CHANGE_PRICE).Click();
    const Control dialog = terminal.Window("改价下单");
    dialog.Find(IDC_CHANGE_PRICE).Enter("3460");
    ForgetTheStart();
    gateway.SpoilReply(FunctionCode::SendOrder, Fault::Pass);
    gateway.Refuse(FunctionCode::SendOrder, "系统忙");
    dialog.Find(IDC_CHANGE_CONFIRM).Click();

    EXPECT_TRUE(terminal.WaitUntil("the trader to be told what went out",
                                   [&] { return Told().find("已发出2手(委托号：1002)") != std::string::npos; }));
    terminal.WaitForPushes();
    terminal.Settle();

    EXPECT_EQ(gateway.ReceivedItems(FunctionCode::SendOrder).size(), 2u);
    const std::vector<GatewayRow> books = gateway.Orders();
    ASSERT_EQ(books.size(), 2u);
    EXPECT_EQ(books[1][OrderCell::Number], "1002");
    EXPECT_EQ(books[1][OrderCell::Quantity], "2");
    const std::string told = Told();
    EXPECT_THAT(told, HasSubstr("1手没有发出"));
    for (const char* words : {"请重新下单", "被拒绝"}) EXPECT_THAT(told, Not(HasSubstr(words))) << told;
}

}  // namespace
