// The account pages query their lists while the gateway damages one field of the reply. A page keeps what it showed,
// its totals and subtotals with it, and the trader is told which query failed and why.
#include "bus/cells/condition_cells.h"
#include "bus/cells/contract_cells.h"
#include "bus/cells/deal_cells.h"
#include "bus/cells/funds_cells.h"
#include "bus/cells/position_cells.h"
#include "bus/cells/profit_loss_cells.h"
#include "bus/wire_line.h"
#include "ledgerpane/deals/deal_grid.h"
#include "ledgerpane/profit_loss/profit_loss_list.h"
#include "resources/ledgerpane_conditions_ids.h"
#include "resources/ledgerpane_contracts_ids.h"
#include "tests/terminal/ledger/ledger_test.h"

using testing::Contains;

namespace {

// Where a list's line carries a cell; a line of the funds has its currency first.
constexpr int kFirstCellField = 4;
template <class Cell>
int FieldOf(Cell cell) {
    return kFirstCellField + static_cast<int>(cell);
}
int FieldOf(FundsCell cell) {
    return kFirstCellField + 1 + static_cast<int>(cell);
}

class DamagedLists : public LedgerTest {
protected:
    static std::vector<Texts> Shown(const GridControl& grid) {
        std::vector<Texts> rows;
        for (const Row& row : grid.Rows()) rows.push_back(row.cells);
        return rows;
    }

    GridControl OpenWithItsList(const char* tab, int gridId) {
        ClickTab(tab);
        const GridControl grid = terminal.Grid(gridId);
        terminal.WaitUntil("the page's list", [&] { return grid.RowCount() > 0 && !grid.Cell(0, 1).empty(); });
        terminal.Settle();
        return grid;
    }

    // The refusal is told in a box, or in the hint bar, and the page has handled the reply.
    void QueryAndAwaitRefusal(int button, const std::string& told, bool toldInHintBar) {
        ClickQuery(button);
        AwaitRefusal(told, toldInHintBar);
    }

    void AwaitRefusal(const std::string& told, bool toldInHintBar) {
        if (toldInHintBar) {
            EXPECT_TRUE(terminal.WaitForHint(told));
        } else {
            terminal.Answer(told);
        }
        terminal.Settle();
    }

    // For a list that the terminal also asks for by itself, at any moment: every one asked for from the damage up to
    // the test's own query is damaged alike and told in the same words, while the terminal's later ones are spared.
    // The link sends those after the test's own, so the first of them shows that the test's own has been answered.
    void QueryRefreshedListAndAwaitRefusal(FunctionCode list, int button, const std::string& told, bool toldInHintBar) {
        ClickQuery(button);
        const int later = terminal.NextRequestNumber();
        gateway.SpareRequestsFrom(later);
        terminal.WaitUntil("the terminal's own list after the test's", [&] {
            return std::ranges::any_of(gateway.Received(list),
                                       [&](const std::string& line) { return GetLineRequestNo(line) >= later; });
        });
        gateway.ClearFaults();
        AwaitRefusal(told, toldInHintBar);
    }
};

TEST_F(DamagedLists, APageKeepsWhatItShowsAndTellsWhatItCouldNotRead) {
    PlaceOrder("S|rb2705|0|0|0|2|3501|");
    gateway.AddPosition("m2705", Side::Buy, 2, 0, 3000);
    // Profit/loss order 4001 on it, which places two condition orders.
    gateway.Ask(FunctionCode::PlaceProfitLossOrder, "-1|2950|3100|2|2||D||0|0|1||m|2705|||0|0|0|2||3000|");
    Start();

    // Only a record of the page's own list: the terminal fetches other lists by itself meanwhile, such as the funds
    // that the positions page refreshes after a fill, and the condition page's profit/loss orders. The damage is for
    // `times` lists.
    const auto rewriteRecord = [&](FunctionCode list, int field, std::string value) {
        return [=, this](int times) { gateway.RewriteRecord(list, field, value, times); };
    };
    const auto rewriteCount = [&](FunctionCode query, std::string count) {
        return [=, this](int times) { gateway.RewriteReply(query, kRecordCountField, count, times); };
    };
    struct Damage {
        const char* what;
        std::function<void(int times)> spoil;
        std::string told;
    };
    const struct {
        const char* tab;
        int grid;
        int button;
        std::vector<int> figures;  // beside the grid
        bool toldInHintBar;
        std::vector<Damage> damages;
        // The list that the terminal asks for by itself while the page is shown, as the positions page's timer
        // refreshes the funds every few seconds while the funds page is shown.
        std::optional<FunctionCode> refreshed{};
    } pages[] = {
        {"查成交",
         IDC_DEALS_GRID,
         IDC_DEALS_QUERY,
         {IDC_DEALS_QUANTITY, IDC_DEALS_RENMINBI},
         false,
         {{"lots below zero", rewriteRecord(FunctionCode::QueryDeals, FieldOf(DealCell::Quantity), "-5"),
           "查询当日成交时，应答无法读取（成交数量“-5”无效）。"},
          {"a price below zero", rewriteRecord(FunctionCode::QueryDeals, FieldOf(DealCell::Price), "-3501"),
           "查询当日成交时，应答无法读取（成交价格“-3501”无效）。"},
          // The record no longer fits a cell, and its price gives way: what is left of it is no price.
          {"a price too long for a cell",
           rewriteRecord(FunctionCode::QueryDeals, FieldOf(DealCell::Price), "987654321." + std::string(950, '0')),
           "查询当日成交时，应答无法读取（成交价格“987654321.000"},
          {"a count above the deals", rewriteCount(FunctionCode::QueryDeals, "2"),
           "查询当日成交时，第2条记录被拒绝：没有后续记录"}}},
        {"查持仓",
         IDC_POSITIONS_GRID,
         IDC_POSITIONS_QUERY,
         {},
         false,
         {{"lots below zero", rewriteRecord(FunctionCode::QueryPositions, FieldOf(PositionCell::BuyQuantity), "-5"),
           "查询持仓时，应答无法读取（买持仓“-5”无效）。"},
          // Fitted and trimmed, what is left would read as 2 lots.
          {"lots too long for a cell",
           rewriteRecord(FunctionCode::QueryPositions, FieldOf(PositionCell::BuyQuantity), "2" + std::string(950, ' ')),
           "查询持仓时，应答无法读取（买持仓“2    "},
          {"lots of twenty digits",
           rewriteRecord(FunctionCode::QueryPositions, FieldOf(PositionCell::BuyQuantity), "12345678901234567890"),
           "查询持仓时，应答无法读取（买持仓“12345678901234567890”无效）。"}}},
        {"查条件单",
         IDC_CONDITIONS_GRID,
         IDC_CONDITIONS_QUERY,
         {},
         false,
         {{"a count that is no number", rewriteCount(FunctionCode::QueryConditionOrders, "abc"),
           "查询条件单时，返回的记录数无法识别：abc"},
          {"a count above all records", rewriteCount(FunctionCode::QueryConditionOrders, "99999"),
           "查询条件单时，返回的记录数无法识别：99999"},
          {"a count above the orders", rewriteCount(FunctionCode::QueryConditionOrders, "3"),
           "查询条件单时，第3条记录被拒绝：没有后续记录"},
          {"lots that are no number",
           rewriteRecord(FunctionCode::QueryConditionOrders, FieldOf(ConditionCell::Quantity), "x"),
           "查询条件单时，应答无法读取（委托数量“x”无效）。"}}},
        {"查盈损单",
         IDC_PROFIT_LOSSES_GRID,
         IDC_PROFIT_LOSSES_QUERY,
         {},
         false,
         {{"a count above the orders", rewriteCount(FunctionCode::QueryProfitLossOrders, "2"),
           "查询盈损单时，第2条记录被拒绝：没有后续记录"},
          {"a number that is none",
           rewriteRecord(FunctionCode::QueryProfitLossOrders, FieldOf(ProfitLossCell::Number), "abc"),
           "查询盈损单时，应答无法读取（盈损单号“abc”不是数字）。"}}},
        {"查资金",
         IDC_FUNDS_TABLE,
         IDC_FUNDS_QUERY,
         {},
         true,
         {{"a count that is no number", rewriteCount(FunctionCode::QueryFunds, "abc"),
           "查询资金时，返回的记录数无法识别：abc"},
          {"a count below zero", rewriteCount(FunctionCode::QueryFunds, "-1"), "查询资金时，返回的记录数无法识别：-1"},
          {"an available sum that is no number",
           rewriteRecord(FunctionCode::QueryFunds, FieldOf(FundsCell::Available), "x"),
           "查询资金时，应答无法读取（资金项7“x”不是数字）。"},
          {"an available sum of twenty digits",
           rewriteRecord(FunctionCode::QueryFunds, FieldOf(FundsCell::Available), "12345678901234567890"),
           "查询资金时，应答无法读取（资金项7“12345678901234567890”不是数字）。"}},
         FunctionCode::QueryFunds},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.tab);
        const GridControl grid = OpenWithItsList(page.tab, page.grid);
        const std::vector<Texts> shown = Shown(grid);
        const auto figures = [&] {
            Texts texts;
            for (const int id : page.figures) texts.push_back(terminal.Find(id).Text());
            return texts;
        };
        const Texts totals = figures();

        for (const Damage& damage : page.damages) {
            SCOPED_TRACE(damage.what);
            AwaitQueryRest(page.button);
            if (page.refreshed) {
                damage.spoil(PracticeGateway::kForEver);
                QueryRefreshedListAndAwaitRefusal(*page.refreshed, page.button, damage.told, page.toldInHintBar);
            } else {
                damage.spoil(1);
                QueryAndAwaitRefusal(page.button, damage.told, page.toldInHintBar);
            }
            EXPECT_EQ(Shown(grid), shown);
            EXPECT_EQ(figures(), totals);
            EXPECT_TRUE(terminal.WaitForLog(damage.told));
        }
    }
}

// The server ends a list by refusing the fetch after its last record. A count that stops short of the records, or a
// key that comes twice, leaves the table, the page and the contracts' file as they were, and the trader is told once.
TEST_F(DamagedLists, AListWhoseCountEndOrKeysDisagreeIsRefusedWhole) {
    PlaceOrder("S|rb2705|0|0|0|2|3450|");
    PlaceOrder("S|cu2703|0|0|0|3|67000|");
    Start();
    const GridControl orders = terminal.Grid(IDC_ORDERS_GRID);
    orders.WaitForRowCount(2);
    // The contract page queries its list as its tab is first shown: the damages are for the test's own queries.
    const std::size_t contractLists = gateway.Received(FunctionCode::QueryContracts).size();
    ClickTab("查合约");
    terminal.WaitForRequests(FunctionCode::QueryContracts, contractLists + 1);
    terminal.WaitForPushes();
    const GridControl contracts = terminal.Grid(IDC_CONTRACTS_GRID);
    contracts.WaitForRowCount(8);
    const std::string contractFile = terminal.Path("Config\\Common\\ContractTable.dat");
    const std::optional<std::string> savedContracts = ReadFileContents(contractFile);
    ASSERT_TRUE(savedContracts);

    const struct {
        const char* damage;
        std::function<void()> spoil;
        const char* tab;
        int button;
        std::string_view table;
        const GridControl& grid;
        std::string told;
        bool toldInHintBar = false;  // so that the older contracts can still be filtered
    } cases[] = {
        {"a contract count of one for eight",
         [&] { gateway.RewriteReply(FunctionCode::QueryContracts, kRecordCountField, "1"); }, "查合约",
         IDC_CONTRACTS_QUERY, kContractTable, contracts, "查询合约时，返回的记录多于记录数1，列表不完整。", true},
        {"an order count of one for two",
         [&] { gateway.RewriteReply(FunctionCode::QueryOrders, kRecordCountField, "1"); }, "查委托", IDC_ORDERS_QUERY,
         kOrderTable, orders, "查询委托时，返回的记录多于记录数1，列表不完整。"},
        {"an order count of none for two",
         [&] { gateway.RewriteReply(FunctionCode::QueryOrders, kRecordCountField, "0"); }, "查委托", IDC_ORDERS_QUERY,
         kOrderTable, orders, "查询委托时，返回的记录多于记录数0，列表不完整。"},
        {"the first order under the second one's number",
         [&] { gateway.RewriteRecord(FunctionCode::QueryOrders, FieldOf(OrderCell::Number), "1002"); }, "查委托",
         IDC_ORDERS_QUERY, kOrderTable, orders, "查询委托时，应答无法读取（委托1002（交易所S）重复）。"},
        {"a contract listed twice",
         [&] { gateway.RewriteRecord(FunctionCode::QueryContracts, FieldOf(ContractCell::Code), "rb2705"); }, "查合约",
         IDC_CONTRACTS_QUERY, kContractTable, contracts, "查询合约时，应答无法读取（合约rb2705重复）。", true},
    };
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.damage);
        ClickTab(damaged.tab);
        // The order page, queried at the window's first show, is still marked for a query and asks again as its tab
        // comes back; it lists nothing until that list has come.
        terminal.WaitUntil("the page to list its table",
                           [&] { return damaged.grid.RowCount() == std::ssize(terminal.Table(damaged.table)); });
        terminal.Settle();
        const std::vector<Texts> shown = Shown(damaged.grid);
        const std::vector<Row> stored = terminal.Table(damaged.table);
        damaged.spoil();
        QueryAndAwaitRefusal(damaged.button, damaged.told, damaged.toldInHintBar);
        EXPECT_EQ(Shown(damaged.grid), shown);
        EXPECT_EQ(terminal.Table(damaged.table).size(), stored.size());
        EXPECT_EQ(ReadFileContents(contractFile), savedContracts);
        const std::string log = terminal.Log();
        ASSERT_NE(log.find(damaged.told), log.npos);
        EXPECT_EQ(log.find(damaged.told, log.find(damaged.told) + 1), log.npos) << "named more than once";
    }
    // The deals of a contract that a partial list would have lost are still read.
    gateway.Fill("1001", 1);
    ClickTab("查成交");
    WaitForColumn(terminal.Grid(IDC_DEALS_GRID), DealKey::Contract, {"rb2705"});
}

// A row whose contract the contract list lacks is sound: it is shown with its other cells beside the other rows, and
// the contract is named.
TEST_F(DamagedLists, ARowOfAnUnknownContractIsShownAndTheContractNamed) {
    // Both are filled at once.
    PlaceOrder("S|rb2705|0|0|0|2|3501|");
    PlaceOrder("D|m2705|0|0|0|3|3010|");
    gateway.AddPosition("cu2703", Side::Sell, 7, 0, 68000);
    gateway.Ask(FunctionCode::PlaceProfitLossOrder, "-1|2950|3100|2|2||D||0|0|1||m|2705|||0|0|0|2||3000|");
    Start();

    const struct {
        const char* tab;
        int grid;
        int button;
        FunctionCode list;
        int contractField;
        BusItem contractKey;
        std::string told;
        std::string contract = "rb2705";  // of the first record
    } pages[] = {
        {"查成交", IDC_DEALS_GRID, IDC_DEALS_QUERY, FunctionCode::QueryDeals, FieldOf(DealCell::Contract),
         DealKey::Contract, "查询当日成交时，合约“rb2799”未知"},
        {"查持仓", IDC_POSITIONS_GRID, IDC_POSITIONS_QUERY, FunctionCode::QueryPositions,
         FieldOf(PositionCell::Contract), PositionKey::Contract, "查询持仓时，合约“rb2799”未知"},
        {"查盈损单", IDC_PROFIT_LOSSES_GRID, IDC_PROFIT_LOSSES_QUERY, FunctionCode::QueryProfitLossOrders,
         FieldOf(ProfitLossCell::Contract), ProfitLossKey::Contract, "查询盈损单时，合约“rb2799”未知", "m2705"},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.tab);
        const GridControl grid = OpenWithItsList(page.tab, page.grid);
        const Texts contracts = grid.Column(page.contractKey);
        ASSERT_THAT(contracts, Contains(page.contract));

        gateway.RewriteRecord(page.list, page.contractField, "rb2799");
        ClickQuery(page.button);
        EXPECT_TRUE(terminal.WaitForHint(page.told));
        Texts expected = contracts;
        std::ranges::replace(expected, page.contract, std::string("rb2799"));
        WaitForColumn(grid, page.contractKey, expected);
        EXPECT_TRUE(terminal.WaitForLog(page.told));
        EXPECT_THAT(terminal.Boxes(), IsEmpty());
    }
    terminal.Screenshot("ledger_unknown_contract");
}

}  // namespace
