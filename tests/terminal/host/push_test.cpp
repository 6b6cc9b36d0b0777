/*
 * Each test sets a terminal against a practice gateway that can hold, double, drop, cut or rewrite
 * what it sends, then compares the terminal's tables with the gateway's own books. A fault is
 * armed before the action whose push or reply it is to meet, since it acts on what the gateway
 * sends next. After the action a test waits for the pushes, a hint or a log line before it
 * compares, because the terminal works on its own meanwhile. ForgetReceived empties the gateway's
 * record of requests, so that later counts cover one step alone.
 */
#include "bus/cells/deal_cells.h"
#include "bus/cells/order_cells.h"
#include "tests/terminal/host/host_test.h"

using namespace testing;
using Fault = PracticeGateway::Fault;

class Pushes : public HostTest {
protected:
    // The order goes straight to the gateway, so the terminal learns of it only from a push or a
    // queried list. The first one in a test is the order that the tests then fill as 1001.
    void PlaceOrder() { gateway.Ask(FunctionCode::SendOrder, "S|rb2705|0|0|0|2|3450|"); }

    // The table must hold exactly one order: while it is empty the wait goes on, and with two
    // orders it could never be met, whatever their status. The size is tested first, so that row 0
    // is not read from an empty table.
    bool WaitForStatus(std::string_view status) {
        return terminal.WaitUntil(Format("an order of status %s", status), [&] {
            const std::vector<Row> orders = terminal.Table(kOrderTable);
            return orders.size() == 1 && orders[0][OrderCell::Status] == status;
        });
    }
};

TEST_F(Pushes, LateDoubledAndBrokenOnesDoNoHarm) {
    terminal.Start();
    gateway.SpoilPush(Fault::Hold);
    // Two fills send an order push and a deal push each, 2 x 2 = 4, so all the pushes after the
    // held one come twice.
    gateway.SpoilPush(Fault::Double, 4);
    PlaceOrder();
    gateway.Fill("1001", 1);
    gateway.Fill("1001", 1);
    terminal.WaitForPushes();
    // The push held since the order was placed arrives only now, after both fills, and must not
    // take the order back to its state before them.
    gateway.Release();
    // Two pushes that end early: the first stops after the order number, the second carries no
    // cell at all.
    gateway.Push("P|ORDER|S|上期所|1001|");
    gateway.Push("P|DEAL|");
    terminal.WaitForPushes();

    EXPECT_TRUE(OrdersEqualTheBooks());
    EXPECT_EQ(CellsOf(terminal.Table(kDealTable)), CellsOf(gateway.Deals()));
    // One line for each of the two fills, although each deal was pushed twice.
    EXPECT_EQ(CountInLog("ledger _LedgerpaneFocus 1 rb2705 81000001 0 1 0;"), 2);
}

// The field of a push that carries a cell.
int FieldOf(auto cell) {
    // Fields count from one: P is field 1 and the kind, ORDER or DEAL, is field 2, so cell 0 is
    // field 3.
    constexpr int kFirstCellField = 3;
    return kFirstCellField + static_cast<int>(cell);
}

// What is cut, split or damaged on its way enters no table: it is logged, the trader is told once the lists are in
// again, and they then equal the books. Each damage meets the pushes of a fill of the same order.
TEST_F(Pushes, ADamagedOrderOrDealPushIsRefusedToldAndQueriedAgain) {
    terminal.Start();
    // Each case below fills one lot. The 16 cases use 16 of the 20 lots, so the order is never
    // filled up; more than 20 cases would need a larger order.
    gateway.Ask(FunctionCode::SendOrder, "S|rb2705|0|0|0|20|3450|");
    WaitForStatus("a");
    using enum OrderCell;
    // The length has to be given, as a string made from the literal alone would end at the zero
    // byte. Where a character takes two bytes, 9 is 4 + 1 + 4.
    const std::string zeroInside("部分\0成交", 9);
    const struct {
        const char* damage;
        // A function, so that a damage is armed when its case runs; called while the table is
        // built, they would all be armed at once.
        std::function<void()> spoil;
        std::string reason;
    } cases[] = {
        {"an order cut to half", [&] { gateway.ShortenPush("ORDER", 24); }, "委托1001的推送无法读取（委托推送不完整）"},
        {"its last 20 fields gone", [&] { gateway.ShortenPush("ORDER", 26); },
         "委托1001的推送无法读取（委托推送不完整）"},
        {"a number that is none", [&] { gateway.RewritePush("ORDER", FieldOf(Number), "1O0Z"); },
         "委托1O0Z的推送无法读取（委托号“1O0Z”不是数字）"},
        {"no exchange", [&] { gateway.RewritePush("ORDER", FieldOf(Exchange), ""); },
         "委托1001的推送无法读取（交易所为空）"},
        {"no ordering seat", [&] { gateway.RewritePush("ORDER", FieldOf(OrderingSeat), ""); },
         "委托1001的推送无法读取（下单席位为空）"},
        {"no contract", [&] { gateway.RewritePush("ORDER", FieldOf(Contract), ""); },
         "委托1001的推送无法读取（合约为空）"},
        {"no status", [&] { gateway.RewritePush("ORDER", FieldOf(Status), ""); }, "委托1001的推送无法读取（状态为空）"},
        {"no side", [&] { gateway.RewritePush("ORDER", FieldOf(BuySell), ""); }, "委托1001的推送无法读取（买卖为空）"},
        {"no open or close", [&] { gateway.RewritePush("ORDER", FieldOf(OpenClose), ""); },
         "委托1001的推送无法读取（开平为空）"},
        {"order lots that are no number", [&] { gateway.RewritePush("ORDER", FieldOf(Quantity), "x"); },
         "委托1001的推送无法读取（委托数量“x”无效）"},
        {"a message too long", [&] { gateway.RewritePush("ORDER", FieldOf(Message), std::string(1100, 'x')); },
         "委托1001的推送无法读取（委托推送不完整）"},
        {"a zero byte inside", [&] { gateway.RewritePush("ORDER", FieldOf(StatusText), zeroInside); },
         "委托1001的推送无法读取（委托推送不完整）"},
        {"lots below zero", [&] { gateway.RewritePush("DEAL", FieldOf(DealCell::Quantity), "-5"); },
         "委托1001的推送无法读取（成交数量“-5”无效）"},
        {"lots that are no number", [&] { gateway.RewritePush("DEAL", FieldOf(DealCell::Quantity), "x"); },
         "委托1001的推送无法读取（成交数量“x”无效）"},
        {"lots beyond counting",
         [&] { gateway.RewritePush("DEAL", FieldOf(DealCell::Quantity), "12345678901234567890"); },
         "委托1001的推送无法读取（成交数量“12345678901234567890”无效）"},
        {"a price of nothing", [&] { gateway.RewritePush("DEAL", FieldOf(DealCell::Price), "0"); },
         "委托1001的推送无法读取（成交价格“0”无效）"},
    };
    const auto timesShown = [&](const std::string& text) {
        const std::string hints = terminal.Hints();
        int count = 0;
        // The step past each hit is needed, or find would return the same place for ever.
        for (std::size_t at = 0; (at = hints.find(text, at)) != hints.npos; ++at) ++count;
        return count;
    };
    for (const auto& [damage, spoil, reason] : cases) {
        // Four cases are told in the same words, that the push of 1001 is incomplete, so finding
        // the text is no proof. If it stands there once before the case, the wait below ends only
        // when it stands there twice.
        const int shown = timesShown(reason);
        gateway.ForgetReceived();
        spoil();
        gateway.Fill("1001", 1);
        EXPECT_TRUE(terminal.WaitUntil(damage, [&] { return timesShown(reason) > shown; })) << damage;
        // One damaged push leads to exactly one new query of the orders; the undamaged push of the
        // same fill adds none.
        EXPECT_EQ(gateway.Received(FunctionCode::QueryOrders).size(), 1u) << damage;
        EXPECT_TRUE(OrdersEqualTheBooks()) << damage;
        EXPECT_EQ(CellsOf(terminal.Table(kDealTable)), CellsOf(gateway.Deals())) << damage;
    }
    EXPECT_EQ(CountInLog("成交数量“-5”无效，已丢弃"), 1);
    // No fill may be announced with the lots or the order number of a damaged push.
    EXPECT_THAT(terminal.Hints(), Not(AnyOf(HasSubstr("-5手"), HasSubstr(" x手"), HasSubstr("1O0Z成交"))));

    // An order that the terminal does not know, without its exchange and seat.
    GatewayRow stranger = gateway.Orders().at(0);
    // Only this copy is changed. The books have no order 1999, so a table that took it in would no
    // longer equal them.
    stranger.cells[static_cast<int>(Number)] = "1999";
    stranger.cells[static_cast<int>(Exchange)] = stranger.cells[static_cast<int>(Seat)] = "";
    std::string line = "P|ORDER|";
    for (const std::string& cell : stranger.cells) line += cell + '|';
    gateway.Push(line);
    EXPECT_TRUE(terminal.WaitForHint("委托1999的推送无法读取（交易所为空）"));
    EXPECT_TRUE(OrdersEqualTheBooks());
}

// The exchange's reason may be longer than a cell. The push that carries it is cut, and refused like any damaged one;
// the list that is queried again gives way in the reason alone, and ends the order.
TEST_F(Pushes, ARejectionWithAReasonLongerThanACellStillEndsTheOrder) {
    terminal.Start();
    PlaceOrder();
    WaitForStatus("a");
    gateway.ForgetReceived();
    // Whole phrases are added until the text has at least 900 bytes, which is more than a cell
    // holds.
    std::string reason;
    while (reason.size() < 900) reason += "保证金不足，";
    gateway.Reject("1001", reason);
    EXPECT_TRUE(terminal.WaitForHint("委托1001的推送无法读取（委托推送不完整），委托、成交和持仓已重新查询。"));
    // The push with this status was refused, so the status can only come from the list that was
    // queried again.
    EXPECT_TRUE(WaitForStatus("q"));
    EXPECT_EQ(gateway.Received(FunctionCode::QueryOrders).size(), 1u);

    std::vector<Row> listed = terminal.Table(kOrderTable), books = gateway.Orders();
    ASSERT_EQ(listed.size(), 1u);
    const std::string message = listed[0][OrderCell::Message];
    // Of 900 bytes or more, over 700 must be left, and they must be the beginning of the reason:
    // it is cut at its end and not dropped.
    EXPECT_GT(message.size(), 700u);
    EXPECT_TRUE(reason.starts_with(message)) << message;
    // The books keep the full reason and the table the cut one, so both are blanked before the
    // other cells are compared.
    listed[0].cells[static_cast<int>(OrderCell::Message)] = books[0].cells[static_cast<int>(OrderCell::Message)] = "";
    EXPECT_EQ(CellsOf(listed), CellsOf(books));
    EXPECT_EQ(CountInLog("最长的字段已截短"), 1);
}

// A day that cannot be the next one is asked of the gateway: the day's lists stay, and requests carry the day as it is.
TEST_F(Pushes, AnImplausibleTradingDayIsCheckedByAQuery) {
    terminal.Start();
    PlaceOrder();
    WaitForStatus("a");
    const std::string today = gateway.TradingDate();
    // The first is a real date but far too late, the second has a month 13, and the third ends in
    // a letter.
    for (const char* day : {"99991231", "20261331", "2026122x"}) {
        gateway.ForgetReceived();
        gateway.Push(Format("P|DAY|%s|", day));
        EXPECT_TRUE(terminal.WaitForHint(Format("推送的交易日%s不可信，服务器的交易日为%s。", day, today))) << day;
        EXPECT_EQ(gateway.Received(FunctionCode::QuerySystemDate).size(), 1u) << day;
    }
    // The terminal never began a new day, which would have emptied its lists.
    EXPECT_EQ(CountInLog("_TradeStatus_Initialize"), 0);
    EXPECT_TRUE(OrdersEqualTheBooks());
    gateway.ForgetReceived();
    terminal.Bus(kLedgerpane, "QueryOrders");
    EXPECT_THAT(terminal.WaitForRequests(FunctionCode::QueryOrders).at(0), StartsWith(today + '|'));
}

TEST_F(Pushes, ALateReplyDoesNotRollAnOrderBack) {
    terminal.Start();
    terminal.ChangeOrderSettings([](OrderConfigParam& settings) { settings.showResultBox = true; });
    // The gateway takes the order and pushes it, but its reply waits until the order has been
    // partly filled.
    gateway.SpoilReply(FunctionCode::SendOrder, Fault::Hold);
    terminal.Bus(kLedgerpane, "SendOrder");
    WaitForStatus("a");
    gateway.Fill("1001", 1);
    WaitForStatus("p");
    gateway.Release();

    // The reply's box is open, and pushes still come.
    terminal.WaitUntil("the reply's box", [&] { return !terminal.Boxes().empty(); });
    terminal.WaitForPushes();
    EXPECT_TRUE(OrdersEqualTheBooks());
    terminal.Answer("1001");

    // A list that was made before the last fill and a new order.
    gateway.ForgetReceived();
    gateway.SpoilReply(FunctionCode::QueryOrders, Fault::Hold);
    terminal.Bus(kLedgerpane, "QueryOrders");
    // The request must have reached the gateway before the fill below, or the held list would
    // already contain the changes that it is meant to lack.
    terminal.WaitForRequests(FunctionCode::QueryOrders);
    gateway.Fill("1001", 1);
    PlaceOrder();
    terminal.WaitForPushes();
    gateway.Release();
    terminal.WaitForLog("ledger OrdersListed");
    terminal.Settle();
    EXPECT_TRUE(OrdersEqualTheBooks());
}

TEST_F(Pushes, SpecialOrdersDoNotGoBackEither) {
    constexpr char kCombination[] = "|D||0|2|1|2|-90|SP|0|0|0|0|0|0|m2705|m2709|";
    // Both orders exist before the terminal starts, so it knows them from its first lists: the
    // combination as 700001, the other as 1001.
    gateway.Ask(FunctionCode::SendCombinationOrder, kCombination);
    PlaceOrder();
    terminal.Start();

    // The first push of each comes after the one of its change.
    gateway.SpoilPush(Fault::Hold, 2);
    gateway.Ask(FunctionCode::SendConditionOrder, "m2705|D|||0|0|0|1|3000|0|99999|3050|");
    gateway.Ask(FunctionCode::PlaceProfitLossOrder, "1001|3400|3600|0|0|");
    // The two held pushes are used up by the new orders 3001 and 4001, so the pushes of these
    // changes go through at once.
    gateway.Ask(FunctionCode::SetConditionOrderState, "3001|0|");
    gateway.Ask(FunctionCode::ModifyProfitLossOrder, "4001|3410|3600|0|0|");
    gateway.Release();
    terminal.WaitForPushes();
    EXPECT_EQ(CellsOf(terminal.Table(kConditionOrderTable)), CellsOf(gateway.Ask(FunctionCode::QueryConditionOrders)));
    EXPECT_EQ(CellsOf(terminal.Table(kProfitLossOrderTable)),
              CellsOf(gateway.Ask(FunctionCode::QueryProfitLossOrders)));

    // A list that was made before a fill and a new order.
    gateway.ForgetReceived();
    gateway.SpoilReply(FunctionCode::QueryCombinationOrders, Fault::Hold);
    terminal.Bus(kLedgerpane, "QueryCombinations");
    terminal.WaitForRequests(FunctionCode::QueryCombinationOrders);
    gateway.Fill("700001", 1);
    gateway.Ask(FunctionCode::SendCombinationOrder, kCombination);
    terminal.WaitForPushes();
    gateway.Release();
    terminal.WaitForLog("ledger CombinationsListed");
    // The late list still has 700001 without a fill. A result of 1 shows that the pushed fill was
    // kept.
    EXPECT_EQ(terminal.Bus(kLedgerpane, "DealtCombinationLots", {"700001"}).result, 1);
    EXPECT_EQ(terminal.Bus(kLedgerpane, "DealtCombinationLots", {"700002"}).result, 0);
}

TEST_F(Pushes, ALostLinkIsOpenedWithTheChangedPassword) {
    terminal.Start();
    // The second round changes the password back, so each round begins with the one that the round
    // before has set.
    for (const auto& [before, after] : {std::pair{"trade123", "fresh456"}, std::pair{"fresh456", "trade123"}}) {
        gateway.Ask(FunctionCode::ModifyPassword, Format("%s|%s|1|", before, after));
        terminal.Bus(kGlobalData, "_SetLoginInfo", {"", after, "", "", "", "", 0});
        // The link breaks at the push of the order below. The terminal can list that order only
        // after it has logged in again, which takes the new password.
        gateway.SpoilPush(Fault::Cut);
        PlaceOrder();
        terminal.WaitUntil("the order that was not pushed", [&] { return OrdersEqualTheBooks(); });
    }
    EXPECT_THAT(terminal.FilesContaining("fresh456"), IsEmpty());
}

TEST_F(Pushes, EachKindReachesItsTableOrWindow) {
    terminal.Start();
    gateway.EnterSampleData();
    gateway.Ask(FunctionCode::SendCombinationOrder, "|D||0|2|1|2|-90|SP|0|0|0|0|0|0|m2705|m2709|");
    // The number 700003 depends on how many combinations the sample data enters before this one.
    gateway.Fill("700003", 1);
    gateway.Ask(FunctionCode::CancelCombinationOrder, "D001|D901|700003|2|");
    terminal.WaitForPushes();
    EXPECT_TRUE(OrdersEqualTheBooks());
    // The rows may stand in another order than in the gateway's list; the profit/loss orders below
    // must match in order too.
    EXPECT_THAT(CellsOf(terminal.Table(kConditionOrderTable)),
                UnorderedElementsAreArray(CellsOf(gateway.Ask(FunctionCode::QueryConditionOrders))));
    EXPECT_EQ(CellsOf(terminal.Table(kProfitLossOrderTable)),
              CellsOf(gateway.Ask(FunctionCode::QueryProfitLossOrders)));
    for (const char* command : {"_ConbineOrderReport", "_ConbineOrderDealPush", "_ConbineOrderDeletePush"}) {
        EXPECT_GT(CountInLog(command), 0) << command;
    }

    // From here on each push comes twice, yet the opening and the new day must be logged once.
    gateway.SpoilPush(Fault::Double, PracticeGateway::kForEver);
    gateway.SetMarketState("S001", "4");
    gateway.SetMarketState("S001", "1");
    const std::string tomorrow = DaysAfter(gateway.TradingDate(), 1);
    gateway.StartTradingDay(tomorrow);
    terminal.WaitForPushes();
    EXPECT_EQ(CountInLog("ledger _TradeStatus_Open S001;"), 1);
    EXPECT_EQ(CountInLog("ledger _TradeStatus_Initialize " + tomorrow + ';'), 1);
    EXPECT_THAT(terminal.Table(kOrderTable), IsEmpty());
    EXPECT_THAT(terminal.Table(kDealTable), IsEmpty());
}

TEST_F(Pushes, AfterARelinkTheTablesEqualTheBooks) {
    PlaceOrder();
    terminal.Start();
    EXPECT_TRUE(OrdersEqualTheBooks());
    // The first subscription must be over before ForgetReceived, so that the one awaited at the
    // end belongs to the new link.
    terminal.WaitForRequests(FunctionCode::SubscribeQuotes);
    gateway.SpoilPush(Fault::Drop, PracticeGateway::kForEver);
    gateway.Fill("1001", 2);
    PlaceOrder();
    gateway.ClearFaults();
    gateway.ForgetReceived();
    // This has to follow ClearFaults, which lifts refusals too. The deals are refused once, so the
    // terminal must ask for them again to equal the books.
    gateway.Refuse(FunctionCode::QueryDeals, "系统忙");
    gateway.CutLinks();

    terminal.WaitForHint("连接已恢复");
    EXPECT_TRUE(OrdersEqualTheBooks());
    EXPECT_EQ(CellsOf(terminal.Table(kDealTable)), CellsOf(gateway.Deals()));
    EXPECT_THAT(terminal.Table(kPositionTable), Not(IsEmpty()));
    terminal.WaitForRequests(FunctionCode::SubscribeQuotes);
}

TEST_F(Pushes, TheLampLinksAgainOnlyWhatIsDown) {
    terminal.Start();
    gateway.ForgetReceived();
    terminal.Bus(kHostshell, "_ClikConnectButton", {0, 1});
    terminal.WaitForHint("交易网关连接正常。");
    EXPECT_THAT(gateway.Received(FunctionCode::Login), IsEmpty());

    gateway.Refuse(FunctionCode::Login, "系统维护中", PracticeGateway::kForEver);
    gateway.CutLinks();
    terminal.WaitForHint("交易网关无法连接");
    terminal.Bus(kHostshell, "_ClikConnectButton", {0, 0});
    terminal.WaitForHint("交易网关登录失败：系统维护中");

    gateway.ClearFaults();
    const std::string tomorrow = DaysAfter(gateway.TradingDate(), 1);
    // The day changes and an order is placed while the terminal has no link, so it must find out
    // both when it links again.
    gateway.StartTradingDay(tomorrow);
    PlaceOrder();
    terminal.Bus(kHostshell, "_ClikConnectButton", {0, 0});
    terminal.WaitForHint("连接已恢复");
    EXPECT_TRUE(OrdersEqualTheBooks());
    // Fewer than 2 would mean that a link stayed down, more that one was opened beside a link that
    // still stood.
    EXPECT_EQ(gateway.LoggedInLinks(), 2);
    EXPECT_EQ(CountInLog("ledger _TradeStatus_Initialize " + tomorrow + ';'), 1);
}
