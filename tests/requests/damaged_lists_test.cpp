// The lists that the queries bring, damaged one field at a time on their way from the gateway. A list is taken whole
// or not at all: what cannot be believed fails the query, names it and what is wrong, and leaves the table as it was.
#include <gmock/gmock.h>

#include "bus/calls/table_calls.h"
#include "bus/cells/bank_cells.h"
#include "bus/cells/condition_cells.h"
#include "bus/cells/deal_cells.h"
#include "bus/cells/funds_cells.h"
#include "bus/cells/position_cells.h"
#include "bus/cells/profit_loss_cells.h"
#include "bus/records/global_tables.h"
#include "bus/wire_line.h"
#include "requests/account_queries.h"
#include "requests/bank.h"
#include "requests/condition_orders.h"
#include "requests/profit_loss_orders.h"
#include "requests/statements.h"
#include "tests/requests/gateway_session.h"

namespace {

using testing::EndsWith;
using testing::StartsWith;

// The field of a list's line that carries a cell.
template <class Cell>
int FieldOf(Cell cell) {
    return kFirstListField + static_cast<int>(cell);
}
// A line of the funds list has its currency before the cells.
int FieldOf(FundsCell cell) {
    return kFirstListField + 1 + static_cast<int>(cell);
}

constexpr char kTwentyDigits[] = "12345678901234567890";

class DamagedLists : public GatewaySessionTest {
protected:
    // A fill of two lots, the position that it opened, a profit/loss order on it and its two condition orders, a
    // deposit and a booked withdrawal.
    DamagedLists() {
        gateway.Ask(FunctionCode::SendOrder, "S|rb2705|0|0|0|2|3501|");
        const BankTransfer deposit{
            PracticeGateway::kFundPassword, PracticeGateway::kBankPassword, "500", "01", "1", "6222000011112222", "1"};
        if (!BankFuturesTransferSync(deposit, error).IsSent()) throw std::runtime_error(error);
        const Texts cards =
            List(QueryBookedWithdrawalBankAccounts(error), kBankAccountCellCount, {BankAccountCell::BankAccount});
        if (!BookWithdrawal({PracticeGateway::kFundPassword, "3", cards.at(0), "700", "1"}, error)) {
            throw std::runtime_error(error);
        }
        const GuardedPosition position{"S", "rb2705", "rb", "2705", "S001", "81000001", "0", "0", "2", "", "3501"};
        const ProfitLossLevels levels{"3400", "3600", "1", "2", "0", "0", "1", ""};
        if (!Await(PlaceProfitLossOrder(kTarget, position, levels, error), ReceivePlaceProfitLossOrder).IsSent()) {
            throw std::runtime_error(error);
        }
        Settle();
    }

    // One query of each list, read as its page reads it. The funds and the transfer records fill no table.
    struct Listing {
        std::string_view name;
        FunctionCode function;
        std::function<bool()> query;
        std::string_view table = {};
    };
    const Listing kDeals{"查询当日成交", FunctionCode::QueryDeals,
                      [this] { return Await(QueryDeals(kTarget, error), ReceiveQueryDeals); }, kDealTable};
    const Listing kPositions{"查询持仓", FunctionCode::QueryPositions,
                          [this] { return Await(QueryPositions(kTarget, {}, error), ReceiveQueryPositions); },
                          kPositionTable};
    const Listing kProfitLossOrders{
        "查询盈损单", FunctionCode::QueryProfitLossOrders,
        [this] { return Await(QueryProfitLossOrders(kTarget, error), ReceiveQueryProfitLossOrders); },
        kProfitLossOrderTable};
    const Listing kConditionOrders{
        "查询条件单", FunctionCode::QueryConditionOrders,
        [this] { return Await(QueryConditionOrders(kTarget, error), ReceiveQueryConditionOrders); },
        kConditionOrderTable};
    const Listing kFunds{"查询资金", FunctionCode::QueryFunds,
                      [this] { return Await(QueryFunds(kTarget, error), ReceiveQueryFunds).has_value(); }};
    const Listing kFundsSync{"查询资金[同步]", FunctionCode::QueryFunds, [this] { return QueryFundsSync(error).has_value(); }};
    const Listing kStatement{"查询结算单", FunctionCode::QuerySettlementStatement, [this] {
                              return QuerySettlementStatement("202611", StatementKind::Monthly, error).has_value();
                          }};
    const Listing kTransfers{"查询银期转帐", FunctionCode::QueryBankTransfers, [this] {
                              return Await(QueryBankFuturesTransfers(kTarget, "", error),
                                           ReceiveQueryBankFuturesTransfers)
                                  .has_value();
                          }};
    const Listing kTransfersSync{"查询银期转帐", FunctionCode::QueryBankTransfers,
                              [this] { return bool(QueryBankFuturesTransfersSync({}, error)); }};
    const Listing kBookedWithdrawals{"查询预约出金", FunctionCode::QueryBookedWithdrawals, [this] {
                                      return Await(QueryBookedWithdrawals(kTarget, {}, error),
                                                   ReceiveQueryBookedWithdrawals)
                                          .has_value();
                                  }};

    // Every cell of every row of the table.
    static Texts Shown(std::string_view table) {
        Texts rows;
        if (table.empty()) return rows;
        while (const RowChain row = GetTableRecordWithNo(table, static_cast<int>(rows.size()))) {
            std::string cells;
            for (int cell = 0; cell < row->used; ++cell) cells.append(row->Text(cell)).append("|");
            rows.push_back(cells);
        }
        return rows;
    }

    bool Logged(std::string_view text) const {
        for (const Items& items : bus.Calls(kFrameWindow, "_WriteErrorLog")) {
            if (items.size() > 1 && items[1] == text) return true;
        }
        return false;
    }

    // The damage has been queued. The query fails with the expected words, which are logged, and keeps the table.
    void ExpectFailureKeepingTheList(const Listing& list, const std::string& damage,
                                     const std::function<void(const std::string&)>& expectError) {
        SCOPED_TRACE(Format("%s, %s", list.name, damage));
        const Texts before = Shown(list.table);
        bus.ForgetCalls();
        error.clear();
        EXPECT_FALSE(list.query());
        expectError(error);
        EXPECT_EQ(Shown(list.table), before);
        EXPECT_TRUE(Logged(error)) << error;
    }
};

// A row that cannot be believed is not listed, nor summed with the others: the whole list waits for the next query.
TEST_F(DamagedLists, ABadRowFailsItsQueryAndKeepsTheList) {
    using enum DealCell;
    const struct {
        const Listing& list;
        int field;
        std::string value;
        std::string fault;
    } cases[] = {
        {kDeals, FieldOf(Quantity), "-5", "成交数量“-5”无效"},
        {kDeals, FieldOf(Quantity), "x", "成交数量“x”无效"},
        {kDeals, FieldOf(Quantity), kTwentyDigits, Format("成交数量“%s”无效", kTwentyDigits)},
        {kDeals, FieldOf(Price), "-3501", "成交价格“-3501”无效"},
        {kDeals, FieldOf(Number), "abc", "成交号“abc”不是数字"},
        {kPositions, FieldOf(PositionCell::BuyQuantity), "-5", "买持仓“-5”无效"},
        {kPositions, FieldOf(PositionCell::BuyQuantity), "x", "买持仓“x”无效"},
        {kPositions, FieldOf(PositionCell::BuyQuantity), kTwentyDigits, Format("买持仓“%s”无效", kTwentyDigits)},
        {kPositions, FieldOf(PositionCell::Direction), "x", "买卖“x”无效"},
        {kProfitLossOrders, FieldOf(ProfitLossCell::Quantity), "-5", "数量“-5”无效"},
        {kProfitLossOrders, FieldOf(ProfitLossCell::Quantity), kTwentyDigits, Format("数量“%s”无效", kTwentyDigits)},
        {kProfitLossOrders, FieldOf(ProfitLossCell::Number), "abc", "盈损单号“abc”不是数字"},
        {kConditionOrders, FieldOf(ConditionCell::Quantity), "-5", "委托数量“-5”无效"},
        {kConditionOrders, FieldOf(ConditionCell::Quantity), "x", "委托数量“x”无效"},
        {kConditionOrders, FieldOf(ConditionCell::Number), "abc", "条件单号“abc”不是数字"},
        {kFunds, FieldOf(FundsCell::Available), "x", "资金项7“x”不是数字"},
        {kFunds, FieldOf(FundsCell::Available), kTwentyDigits, Format("资金项7“%s”不是数字", kTwentyDigits)},
        {kFundsSync, FieldOf(FundsCell::Equity), "1,000", "资金项0“1,000”不是数字"},
        {kTransfers, FieldOf(TransferRecordCell::Amount), "x", "转帐金额“x”无效"},
        {kTransfers, FieldOf(TransferRecordCell::Amount), "-5", "转帐金额“-5”无效"},
        {kTransfersSync, FieldOf(TransferRecordCell::SerialNumber), "", "流水号为空"},
        {kBookedWithdrawals, FieldOf(BookedWithdrawalCell::Amount), "0", "出金金额“0”无效"},
    };
    for (const Listing* list : {&kDeals, &kPositions, &kProfitLossOrders, &kConditionOrders}) {
        ASSERT_TRUE(list->query()) << list->name << ": " << error;
        ASSERT_FALSE(Shown(list->table).empty()) << list->name;
    }
    for (const auto& [list, field, value, fault] : cases) {
        gateway.RewriteReply(FunctionCode::NextRecord, field, value);
        ExpectFailureKeepingTheList(list, Format("field %d “%s”", field, value), [&](const std::string& error) {
            EXPECT_EQ(error, Format("%s时，应答无法读取（%s）。", list.name, fault));
        });
    }
    // Only the damaged reply was refused.
    for (const Listing* list : {&kDeals, &kPositions, &kProfitLossOrders, &kConditionOrders, &kFunds, &kTransfers,
                             &kBookedWithdrawals}) {
        EXPECT_TRUE(list->query()) << list->name << ": " << error;
    }
    EXPECT_EQ(Table(kDealTable, {Contract, Quantity, Price}), Texts{"rb2705 2 3501"});
}

// A count that is no number, or not the number of records that came, would pass for an empty list.
TEST_F(DamagedLists, AGarbledCountFailsItsQueryAndKeepsTheList) {
    ASSERT_TRUE(kConditionOrders.query()) << error;
    ASSERT_THAT(Table(kConditionOrderTable, {ConditionCell::Number}), testing::SizeIs(2));
    for (const Listing* list : {&kConditionOrders, &kFunds, &kFundsSync, &kStatement, &kTransfers, &kTransfersSync,
                             &kBookedWithdrawals, &kDeals}) {
        for (const char* count : {"abc", "-1", "99999"}) {
            gateway.RewriteReply(list->function, kRecordCountField, count);
            ExpectFailureKeepingTheList(*list, Format("count %s", count), [&](const std::string& error) {
                EXPECT_EQ(error, Format("%s时，返回的记录数无法识别：%s", list->name, count));
            });
        }
    }
}

// The gateway refuses to hand out a record that it does not have; that refusal is no record, and the list is short.
TEST_F(DamagedLists, ACountAboveTheRecordsFailsItsQueryAndListsNoRefusal) {
    for (const Listing* list : {&kDeals, &kConditionOrders, &kProfitLossOrders, &kPositions}) {
        ASSERT_TRUE(list->query()) << list->name << ": " << error;
    }
    for (const Listing* list :
         {&kDeals, &kConditionOrders, &kProfitLossOrders, &kPositions, &kStatement, &kTransfers, &kFunds}) {
        gateway.RewriteReply(list->function, kRecordCountField, "999");
        ExpectFailureKeepingTheList(*list, "count 999", [&](const std::string& error) {
            EXPECT_THAT(error, StartsWith(Format("%s时，第", list->name)));
            EXPECT_THAT(error, EndsWith("条记录被拒绝：没有后续记录"));
        });
    }
}

}  // namespace
