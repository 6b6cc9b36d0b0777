#include "requests/order_terms.h"

#include <algorithm>

#include "bus/contracts/prices.h"
#include "bus/tables/exchanges.h"

OrderTerms OrderTermsOf(const OrderInputRecord& input) {
    return {.exchange = FieldText(input.exchange),
            .contract = FieldText(input.contract),
            .buySell = FieldText(input.buySell),
            .openClose = FieldText(input.openClose),
            .hedge = FieldText(input.hedge),
            .quantity = FieldText(input.quantity),
            .price = FieldText(input.price),
            .tradingCode = FieldText(input.tradingCode),
            .seat = FieldText(input.seat)};
}

bool IsMarketPrice(std::string_view price) {
    return IsZeroPrice(ToDouble(price));
}

bool IsMarketOrder(std::string_view price, std::string_view priceType) {
    using namespace OrderPriceType;
    return IsMarketPrice(price) && (priceType.empty() || priceType == kLimit || priceType == kMarket ||
                                    priceType == kMarketStopLoss || priceType == kMarketTakeProfit);
}

std::string AdjustHedgeFlagForCzce(std::string_view exchange, std::string_view hedge, std::string_view openClose) {
    const bool asSpeculation = openClose != OpenClose::kOpen && GetExchangeShortName(exchange) == "czce";
    return std::string(asSpeculation ? Hedge::kSpeculation : hedge);
}

std::vector<OrderPiece> SplitClose(int lots, int closable, int closableToday) {
    if (closable < 1 && closableToday < 1) return {};
    if (closableToday < 1) return {{std::min(lots, closable), OpenClose::kClose}};

    std::vector<OrderPiece> pieces{{std::min(lots, closableToday), OpenClose::kCloseToday}};
    const int closed = std::min(lots, closable);
    if (closed > closableToday) pieces.push_back({closed - closableToday, OpenClose::kClose});
    return pieces;
}

int MaxLotsPerOrder(const ShortcutRecord& entry, std::string_view priceType, std::string_view price) {
    using namespace OrderPriceType;
    if (priceType.empty() || priceType == kLimit) {
        return IsMarketPrice(price) ? entry.maxMarketOrderLots : entry.maxLimitOrderLots;
    }
    if (priceType == kLimitStopLoss || priceType == kLimitTakeProfit) return entry.maxLimitOrderLots;
    if (priceType == kMarket || priceType == kMarketStopLoss || priceType == kMarketTakeProfit) {
        return entry.maxMarketOrderLots;
    }
    return 0;
}

std::vector<int> SplitLots(int lots, int maxLots) {
    if (maxLots <= 0 || lots <= maxLots) return {lots};
    std::vector<int> orders(lots / maxLots, maxLots);
    if (lots % maxLots != 0) orders.push_back(lots % maxLots);
    return orders;
}
