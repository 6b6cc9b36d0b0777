#include "ledgerpane/page/day_limits.h"

#include "bus/quotation/quotes.h"
#include "bus/text.h"
#include "requests/quotes.h"

std::optional<LimitPrices> KnownLimitPrices(std::string_view exchange, std::string_view contract) {
    std::optional<QuoteRecord> quote = GetQuotation(exchange, contract);
    if (!quote || IsZeroPrice(quote->upperLimit)) {
        std::string error;  // the order is not held up for it
        quote = QueryContractQuote(exchange, contract, error);
    }
    if (!quote || IsZeroPrice(quote->upperLimit)) return std::nullopt;
    return LimitPrices{quote->lowerLimit, quote->upperLimit};
}

std::string LimitPriceFault(std::string_view priceName, std::string_view contract, double price,
                            const std::optional<LimitPrices>& limits) {
    if (!limits || IsZeroPrice(price) || limits->Allow(price)) return {};
    const double tick = GetPriceTick(contract);
    return Format("%s必须大于等于跌停板价(%s)，小于等于涨停板价(%s)！", priceName, FormatPrice(limits->lower, tick),
                  FormatPrice(limits->upper, tick));
}
