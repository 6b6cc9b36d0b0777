#include "requests/market_price.h"

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/cells/quote_cells.h"
#include "bus/tables/exchanges.h"
#include "requests/order_prompts.h"
#include "requests/quotes.h"

namespace {

std::nullopt_t GiveUp(std::string_view reason, std::string& error) {
    error = reason;
    WriteErrorLog(LogType::Operation, reason);
    return std::nullopt;
}

}  // namespace

std::string MarketOrderQuestion(std::string_view exchange) {
    return Format("%s交易所不支持市价，是否以反向涨跌停价发出?", GetExchangeName(exchange));
}

std::optional<std::string> GetMarketOrderLimitPrice(std::string_view exchange, std::string_view contract,
                                                    std::string_view buySell, std::string_view question,
                                                    std::string& error, Confirmation confirmation) {
    const bool asks = confirmation == Confirmation::AsConfigured && GetOrderConfigParam().confirmOrders;
    if (asks && ShowOwnBox("提示", question, MB_YESNO) != IDYES) return GiveUp("委托取消。", error);

    const RowChain quote = QueryQuoteRow(exchange, contract, error);
    const QuoteCell limit = buySell == BuySell::kBuy ? QuoteCell::UpperLimit : QuoteCell::LowerLimit;
    if (!quote || IsMarketPrice((*quote)[limit])) return GiveUp("取涨跌停价失败,无法下市价单。", error);
    return std::string((*quote)[limit]);
}

std::optional<std::string> PriceForMarketOrder(const OrderTerms& order, std::string& error,
                                               std::string_view questionPrefix) {
    if (IsMarketOrderSupported(order.exchange, order.seat)) return "0";
    const std::string question = std::string(questionPrefix) + MarketOrderQuestion(order.exchange);
    return GetMarketOrderLimitPrice(order.exchange, order.contract, order.buySell, question, error);
}
