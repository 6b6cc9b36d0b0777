// The account pages query their lists while the gateway damages one field of the reply. A page keeps what it showed,
// its totals and subtotals with it, and the trader is told which query failed and why.
#include "bus/cells/condition_cells.h"
#include "bus/cells/deal_cells.h"
#include "bus/cells/funds_cells.h"
#include "bus/cells/position_cells.h"
#include "bus/cells/profit_loss_cells.h"
#include "bus/wire_line.h"
#include "resources/ledgerpane_conditions_ids.h"
#include "tests/terminal/ledger/ledger_test.h"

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
};

TEST_F(DamagedLists, APageKeepsWhatItShowsAndTellsWhatItCouldNotRead) {
    PlaceOrder("S|rb2705|0|0|0|2|3501|");
    gateway.AddPosition("m2705", Side::Buy, 2, 0, 3000);
    // Profit/loss order 4001 on it, which places two condition orders.
    gateway.Ask(FunctionCode::PlaceProfitLossOrder, "-1|2950|3100|2|2||D||0|0|1||m|2705|||0|0|0|2||3000|");
    Start();

    // Only a record of the page's own list: the terminal fetches other lists by itself meanwhile, such as the funds
    // that the positions page refreshes after a fill, and the condition page's profit/loss orders.
    const auto rewriteRecord = [&](FunctionCode list, int field, std::string value) {
        return [=, this] { gateway.RewriteRecord(list, field, value); };
    };
    const auto rewriteCount = [&](FunctionCode query, std::string count) {
        return [=, this] { gateway.RewriteReply(query, kRecordCountField, count); };
    };
    struct Damage {
        const char* what;
        std::function<void()> spoil;
        std::string told;
    };
    const struct {
        const char* tab;
        int grid;
        int button;
        std::vector<int> figures;  // beside the grid
        bool toldInHintBar;
        std::vector<Damage> damages;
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
          {"an unknown contract", rewriteRecord(FunctionCode::QueryDeals, FieldOf(DealCell::Contract), "zz9999"),
           "查询当日成交时，应答无法读取（合约“zz9999”未知）。"},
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
           "查询资金时，应答无法读取（资金项7“12345678901234567890”不是数字）。"}}},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.tab);
        ClickTab(page.tab);
        const GridControl grid = terminal.Grid(page.grid);
        terminal.WaitUntil("the page's list", [&] { return grid.RowCount() > 0 && !grid.Cell(0, 1).empty(); });
        terminal.Settle();
        const std::vector<Texts> shown = Shown(grid);
        const auto figures = [&] {
            Texts texts;
            for (const int id : page.figures) texts.push_back(terminal.Find(id).Text());
            return texts;
        };
        const Texts totals = figures();

        for (const Damage& damage : page.damages) {
            SCOPED_TRACE(damage.what);
            damage.spoil();
            ClickQuery(page.button);
            if (page.toldInHintBar) {
                EXPECT_TRUE(terminal.WaitForHint(damage.told));
            } else {
                terminal.Answer(damage.told);
            }
            terminal.Settle();
            EXPECT_EQ(Shown(grid), shown);
            EXPECT_EQ(figures(), totals);
            EXPECT_TRUE(terminal.WaitForLog(damage.told));
        }
    }
}

}  // namespace
