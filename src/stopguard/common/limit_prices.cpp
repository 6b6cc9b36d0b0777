/*
 * Gives a contract's limit prices from the quote at hand, and queries the gateway if there is none
 * or its upper limit is still zero.
 */
#include "stopguard/common/limit_prices.h"

#include "bus/calls/host_calls.h"
#include "bus/quotation/quotes.h"
#include "requests/quotes.h"

std::optional<LimitPrices> GetLimitPrices(std::string_view exchange, std::string_view contract) {
    std::string error;
    std::optional<QuoteRecord> quote = GetQuotation(exchange, contract);
    if (!quote || IsZeroPrice(quote->upperLimit)) {
        const OwnedRequest reply = QueryQuote(exchange, contract, error);
        quote = reply ? ReadQuote(*reply, error) : std::nullopt;
        // Replaces the reader's error; a query without a reply keeps its own text.
        if (reply && !quote) error = "取涨跌停价失败,无法下市价单";
    }
    if (quote) return LimitPrices{quote->lowerLimit, quote->upperLimit};
    ShowVXMessageBox("错误", error);
    return std::nullopt;
}
