// The statement and the transfer records, damaged one field at a time on their way from the gateway: no damaged reply
// passes for an empty or a longer list, and the trader is told, with the reason in the log.
#include "bus/cells/bank_cells.h"
#include "bus/cells/deal_cells.h"
#include "bus/cells/order_cells.h"
#include "bus/wire_line.h"
#include "resources/bankbridge_ids.h"
#include "resources/settlesheet_ids.h"
#include "resources/tally_ids.h"
#include "tests/terminal/driver/trader_test.h"

using namespace testing;

namespace {

using DamagedLists = TraderTest;

struct Damage {
    const char* what;
    std::function<void()> spoil;
    std::string reason;
};

TEST_F(DamagedLists, AStatementThatCannotBeReadIsToldOfAndNotShown) {
    const auto rewriteCount = [&](std::string count) {
        return [=, this] { gateway.RewriteReply(FunctionCode::QuerySettlementStatement, kRecordCountField, count); };
    };
    const Damage damages[] = {
        {"a count that is no number", rewriteCount("abc"), "查询结算单时，返回的记录数无法识别：abc"},
        {"a count below zero", rewriteCount("-1"), "查询结算单时，返回的记录数无法识别：-1"},
        {"a count above the lines", rewriteCount("999"), "条记录被拒绝：没有后续记录"},
    };
    terminal.Start();
    terminal.Menu({"账户", "结算单"});
    const GridControl list = terminal.Grid(IDC_STATEMENT_LIST);
    for (const auto& [what, spoil, reason] : damages) {
        SCOPED_TRACE(what);
        ClickQuery(IDC_STATEMENT_QUERY);
        terminal.WaitUntil("the statement", [&] { return list.RowCount() > 0; });
        EXPECT_TRUE(terminal.Find(IDC_STATEMENT_SAVE).IsEnabled());

        spoil();
        ClickQuery(IDC_STATEMENT_QUERY);
        terminal.Answer("查询结算单失败，可能原因为结算单不存在或结算单服务器未启动。");
        EXPECT_TRUE(terminal.WaitForLog(reason));
        EXPECT_EQ(list.RowCount(), 0);
        EXPECT_FALSE(terminal.Find(IDC_STATEMENT_SAVE).IsEnabled());
    }
}

TEST_F(DamagedLists, TransferRecordsThatCannotBeReadAreToldOfAndTheShownOnesStay) {
    constexpr int kFirstCellField = 4;
    const auto rewriteRecord = [&](TransferRecordCell cell, std::string value) {
        return [=, this] {
            gateway.RewriteReply(FunctionCode::NextRecord, kFirstCellField + static_cast<int>(cell), value);
        };
    };
    const auto rewriteCount = [&](std::string count) {
        return [=, this] { gateway.RewriteReply(FunctionCode::QueryBankTransfers, kRecordCountField, count); };
    };
    const Damage damages[] = {
        {"a count that is no number", rewriteCount("abc"), "查询银期转帐时，返回的记录数无法识别：abc"},
        {"a count below zero", rewriteCount("-1"), "查询银期转帐时，返回的记录数无法识别：-1"},
        {"a count above the records", rewriteCount("2"), "查询银期转帐时，第2条记录被拒绝：没有后续记录"},
        {"an amount that is no number", rewriteRecord(TransferRecordCell::Amount, "x"),
         "查询银期转帐时，应答无法读取（转帐金额“x”无效）。"},
        {"an amount below zero", rewriteRecord(TransferRecordCell::Amount, "-300.50"),
         "查询银期转帐时，应答无法读取（转帐金额“-300.50”无效）。"},
        {"no serial number", rewriteRecord(TransferRecordCell::SerialNumber, ""),
         "查询银期转帐时，应答无法读取（流水号为空）。"},
    };
    gateway.Ask(FunctionCode::BankTransfer,
                Format("|%s|300.50|01|1|6222000011112222|1|", PracticeGateway::kBankPassword));
    terminal.Start();
    terminal.Menu({"账户", "银期转账"});
    terminal.Find(IDC_TRANSFER_AMOUNT).Focus();
    terminal.Press('2', VK_MENU);
    // The sheet asks for the records as it opens: a query of the test's beside it could meet the damage meant for the next.
    const GridControl records = terminal.Grid(IDC_RECORDS_GRID);
    records.WaitForRowCount(1);
    terminal.WaitForHint("查询转账流水完毕！");
    const std::vector<Row> shown = records.Rows();
    for (const auto& [what, spoil, reason] : damages) {
        SCOPED_TRACE(what);
        spoil();
        ClickQuery(IDC_RECORDS_QUERY);
        terminal.Answer(reason);
        EXPECT_TRUE(terminal.WaitForLog(reason));
        ASSERT_EQ(records.RowCount(), 1);
        EXPECT_EQ(records.Rows().at(0).cells, shown.at(0).cells);
    }
}

// A summary adds the rows up, so one that cannot be believed keeps the whole list out of it.
TEST_F(DamagedLists, ASummaryCountsNoListThatCannotBeRead) {
    constexpr int kFirstCellField = 4;
    const struct {
        const char* menu;
        int grid;
        int button;
        int field;
        const char* value;
        const char* told;
    } summaries[] = {
        {"成交汇总", IDC_FILLS_GRID, IDC_FILLS_QUERY, kFirstCellField + static_cast<int>(DealCell::Quantity), "-5",
         "查询当日成交时，应答无法读取（成交数量“-5”无效）。"},
        {"委托汇总", IDC_ENTRIES_GRID, IDC_ENTRIES_QUERY, kFirstCellField + static_cast<int>(OrderCell::Number), "abc",
         "查询委托时，应答无法读取（委托号“abc”不是数字）。"},
    };
    gateway.Ask(FunctionCode::SendOrder, "S|rb2705|0|0|0|2|3501|");
    terminal.Start();
    for (const auto& [menu, gridId, button, field, value, told] : summaries) {
        SCOPED_TRACE(menu);
        terminal.Menu({"账户", menu});
        const GridControl grid = terminal.Grid(gridId);
        ClickQuery(button);
        grid.WaitForRowCount(1);
        const std::vector<Row> shown = grid.Rows();

        gateway.RewriteReply(FunctionCode::NextRecord, field, value);
        ClickQuery(button);
        terminal.Answer(told);
        EXPECT_TRUE(terminal.WaitForLog(told));
        ASSERT_EQ(grid.RowCount(), 1);
        EXPECT_EQ(grid.Rows().at(0).cells, shown.at(0).cells);
    }
}

}  // namespace
