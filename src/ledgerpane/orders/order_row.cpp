#include "ledgerpane/orders/order_row.h"

#include "bus/cells/order_cells.h"
#include "bus/contracts/prices.h"
#include "requests/cancels.h"

OrderTerms TermsOfOrderRow(const RowBlock& order) {
    const std::string_view contract = TrimText(order[OrderCell::Contract]);
    return {.exchange = order[OrderCell::Exchange],
            .contract = contract,
            .buySell = order[OrderCell::BuySell],
            .openClose = order[OrderCell::OpenClose],
            .hedge = order[OrderCell::Hedge],
            .quantity = order[OrderCell::Quantity],
            .price = FormatPriceByTick(contract, order[OrderCell::Price]),
            .tradingCode = order[OrderCell::TradingCode],
            .seat = order[OrderCell::Seat]};
}

bool IsLimitOrder(const RowBlock& order) {
    return order[OrderCell::PriceType].empty() || order[OrderCell::PriceType] == OrderPriceType::kLimit;
}

OrderRowRecord OrderRowRecord::Of(const RowBlock& order) {
    OrderTerms terms = TermsOfOrderRow(order);
    terms.quantity = std::to_string(order.Int(OrderCell::Quantity) - order.Int(OrderCell::DealtQuantity));
    const OrderOptions options{.priceType = order[OrderCell::PriceType],
                               .timeCondition = order[OrderCell::TimeCondition],
                               .stopPrice = FormatPriceByTick(terms.contract, order[OrderCell::StopPrice]),
                               .minQuantity = std::to_string(order.Int(OrderCell::MinQuantity))};
    return {OrderRefOf(order), {terms, options}};
}
