#include "ledgerpane/related/related_orders.h"

#include "bus/calls/table_calls.h"
#include "bus/cells/condition_cells.h"
#include "bus/cells/order_cells.h"
#include "bus/cells/profit_loss_cells.h"
#include "bus/codes/trade_codes.h"
#include "ledgerpane/conditions/condition_row.h"
#include "ledgerpane/profit_loss/profit_loss_row.h"

namespace {

using Entry = RelatedOrders::Entry;

RowChain FindRow(std::string_view table, BusItem cell, std::string_view number) {
    return number.empty() ? RowChain() : GetTableRecord(table, {{cell, number}});
}

Entry OrderEntry(std::string_view number) {
    const RowChain order = FindRow(kOrderTable, OrderCell::Number, number);
    if (!order) return {};
    return {std::string(number), std::string((*order)[OrderCell::StatusText]),
            IsCancellable((*order)[OrderCell::Status])};
}

const char* ProgressText(std::string_view state) {
    using namespace ProfitLossState;
    if (state == kNotGenerated) return "未生成条件单";
    if (state == kConditionGenerated) return "已生成条件单";
    if (state == kDeleted || state == "D") return "删除";
    if (state == kStopLossGenerated) return "已生成止损委托单";
    if (state == kTakeProfitGenerated) return "已生成止盈委托单";
    return state == kInvalid ? "错误委托" : "未知";
}

}  // namespace

RelatedOrders FindRelatedOrders(std::string_view openingNumber) {
    RelatedOrders related{.opening = OrderEntry(openingNumber)};
    const RowChain row = FindRow(kProfitLossOrderTable, ProfitLossCell::OpenOrderNumber, related.opening.number);
    if (!row) return {};

    const RowBlock& profitLoss = *row;
    const std::string_view state = profitLoss[ProfitLossCell::State];
    related.profitLoss = {std::string(profitLoss[ProfitLossCell::Number]), ProgressText(state),
                          IsProfitLossWaiting(profitLoss)};
    if (state == ProfitLossState::kNotGenerated) return related;

    const ClosingConditions conditions = ClosingConditionsOf(profitLoss);
    related.stopLoss.number = conditions.stopLoss;
    related.takeProfit.number = conditions.takeProfit;
    std::string closingNumber;
    for (Entry* entry : {&related.stopLoss, &related.takeProfit}) {
        const RowChain condition = FindRow(kConditionOrderTable, ConditionCell::Number, entry->number);
        if (!condition) continue;
        entry->state = ConditionStateText(*condition);
        if (closingNumber.empty()) closingNumber = TrimText((*condition)[ConditionCell::OrderNumber]);
    }
    related.closing = OrderEntry(closingNumber);
    return related;
}
