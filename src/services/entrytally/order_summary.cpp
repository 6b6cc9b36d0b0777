#include "services/entrytally/order_summary.h"

#include <array>

#include "bus/cells/order_cells.h"
#include "bus/codes/trade_codes.h"

DayOrderRecord ReadDayOrder(const RowBlock& row, const ContractFacts& facts) {
    using enum OrderCell;
    const auto text = [&row](OrderCell cell) { return std::string(row[cell]); };
    DayOrderRecord order{{text(Contract), facts, text(BuySellText), text(OpenCloseText)}};
    order.number = text(Number);
    order.status = text(Status);
    order.statusText = text(StatusText);
    order.quantity = row.Int(Quantity);
    order.price = row.Double(Price);
    order.dealtQuantity = text(DealtQuantity);
    order.dealPrice = row.Double(DealPrice);
    order.tradingCode = text(TradingCode);
    order.exchangeName = text(ExchangeName);
    order.seat = text(Seat);
    order.orderTime = text(OrderTime);
    order.exchangeNumber = text(ExchangeNumber);
    order.reportTime = text(ReportTime);
    order.cancelTime = text(CancelTime);
    order.hedge = text(HedgeText);
    return order;
}

std::vector<DayOrderRecord> SummarizeOrders(const std::vector<DayOrderRecord>& orders) {
    const auto keyOf = [](const DayOrderRecord& order) {
        return std::array{order.contract, order.statusText, order.buySell, order.openClose};
    };
    return MergeByKey(orders, keyOf,
                      [](DayOrderRecord& sum, const DayOrderRecord& order) { sum.quantity += order.quantity; });
}

bool HasCancellability(const DayOrderRecord& order, Cancellability wanted) {
    return wanted == Cancellability::Any || IsCancellable(order.status) == (wanted == Cancellability::Cancellable);
}
