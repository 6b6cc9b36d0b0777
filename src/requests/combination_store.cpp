#include "requests/combination_store.h"

#include "bus/cells/combination_cells.h"
#include "bus/tables/combinations.h"

namespace {

CombinePositionRecord ParsePositionRow(const RowBlock& row) {
    using enum CombinationPositionCell;
    CombinePositionRecord position{.buyQuantity = row.Int(BuyQuantity),
                                   .todayBuyQuantity = row.Int(TodayBuyQuantity),
                                   .sellQuantity = row.Int(SellQuantity),
                                   .todaySellQuantity = row.Int(TodaySellQuantity),
                                   .buyPrice = row.Double(BuyPrice),
                                   .sellPrice = row.Double(SellPrice),
                                   .buyMargin = row.Double(BuyMargin),
                                   .sellMargin = row.Double(SellMargin)};
    CopyText(position.exchange, row[Exchange]);
    CopyText(position.kind, row[Kind]);
    CopyText(position.kindName, row[KindName]);
    CopyText(position.tradingCode, row[TradingCode]);
    const bool isSubtotal = row[Label] == "买小计" || row[Label] == "卖小计";
    CopyText(position.name, row[isSubtotal ? Label : Legs]);
    return position;
}

bool Fail(std::string_view reason, std::string& error) {
    error = reason;
    return false;
}

}  // namespace

CombineOrderRecord ParseCombinationOrderRow(const RowBlock& row) {
    using enum CombinationOrderCell;
    CombineOrderRecord order{.progress = row.Int(Progress),
                             .exchangeNumber = row.Int(ExchangeNumber),
                             .remainingQuantity = row.Int(RemainingQuantity),
                             .dealtQuantity = row.Int(DealtQuantity),
                             .dealPrice = row.Double(DealPrice),
                             .quantity = row.Int(Quantity),
                             .price = row.Double(Price)};
    const std::pair<std::span<char>, CombinationOrderCell> texts[] = {
        {order.number, Number},
        {order.status, Status},
        {order.tradingCode, TradingCode},
        {order.exchange, Exchange},
        {order.seat, Seat},
        {order.orderingSeat, OrderingSeat},
        {order.forcedClose, ForcedClose},
        {order.operatorCode, Operator},
        {order.product, Product},
        {order.combinationFlag, CombinationFlag},
        {order.orderTime, OrderTime},
        {order.reportTime, ReportTime},
        {order.cancelTime, CancelTime},
        {order.remark, Remark},
        {order.kind, Kind},
        {order.priceType, PriceType},
        {order.timeCondition, TimeCondition},
        {order.combineType, CombineType},
        {order.buySell, BuySell},
        {order.openClose, OpenClose},
        {order.hedge, Hedge},
        {order.legs[0], Leg1},
        {order.legs[1], Leg2},
        {order.legs[2], Leg3},
        {order.legs[3], Leg4},
    };
    for (const auto& [field, cell] : texts) CopyText(field, row[cell]);
    return order;
}

bool StoreCombinationOrders(const RowChain& rows, KnownOrder known, std::string& error) {
    for (const RowBlock& row : rows) {
        const CombineOrderRecord order = ParseCombinationOrderRow(row);
        if (!FindCombineOrder(order.exchange, order.orderingSeat, order.number)) {
            if (!AddCombineOrder(order)) return Fail("插入组合委托记录失败", error);
        } else if (known == KnownOrder::Replace && !UpdateCombineOrder(order)) {
            return Fail("更新组合委托记录失败", error);
        }
    }
    return true;
}

bool StoreCombinationPositions(const RowChain& rows, std::string& error) {
    for (const RowBlock& row : rows) {
        if (row[CombinationPositionCell::Label] == "合计") continue;
        if (!AddCombinePosition(ParsePositionRow(row))) return Fail("插入组合持仓记录失败", error);
    }
    return true;
}
