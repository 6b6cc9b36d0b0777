#include "requests/quotes.h"

#include <cmath>
#include <vector>

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/calls/table_calls.h"
#include "bus/cells/position_cells.h"
#include "bus/cells/quote_cells.h"
#include "bus/contracts/prices.h"
#include "bus/contracts/quote_row.h"
#include "bus/quotation/quotes.h"
#include "bus/separated_text.h"
#include "requests/request.h"

namespace {

void StoreLastPrice(std::string_view contract, std::string_view tradingCode, std::string_view direction, double price) {
    const RowChain position = GetTableRecord(kPositionTable, {{PositionCell::Contract, contract},
                                                              {PositionCell::TradingCode, tradingCode},
                                                              {PositionCell::Direction, direction}});
    if (!position) return;
    position->Set(PositionCell::LastPrice, FormatFixed(price, 2));
    ModifyPositionRecord(*position);
}

// Rounded a little first, or the binary form of a price such as 4096.4 would be cut to 4096.399999.
double CutToSixDecimals(double price) {
    constexpr double kMillion = 1e6;
    return std::floor(RoundToDecimals(price * kMillion, 3)) / kMillion;
}

// Appends the last prices of the `count` contracts of the list, in their order.
bool AskLastPrices(std::string_view contracts, std::size_t count, std::vector<double>& prices, std::string& error,
                   RequestRoute route) {
    const RowChain reply = Request("查询网关行情最新价[同步]", route)
                               .Add(FunctionCode::QueryLastPrices, kOneRecord, {contracts})
                               .CallForRow(RecordLayout(1), error);
    if (!reply) return false;
    // The last price need not be followed by a separator.
    const std::string texts = std::string(reply->Text(0)) + ';';
    for (std::size_t place = 1; place <= count; ++place) {
        prices.push_back(CutToSixDecimals(ToDouble(GetSeparatedField(texts, ';', static_cast<int>(place)))));
    }
    return true;
}

Request SubscriptionRequest(const QuoteSubscription& subscription, RequestRoute route, const ReplyTarget& target = {}) {
    Request request("注册行情", route, target);
    request.Add(FunctionCode::SubscribeQuotes, kOneRecord,
                {subscription.contracts, std::to_string(subscription.count), subscription.withDepth ? "3" : "2", "1"});
    return request;
}

}  // namespace

OwnedRequest QueryQuote(std::string_view exchange, std::string_view contract, std::string& error, int priority) {
    const RequestRoute route{priority, GetQuotationStatus() ? kQuoteConnection : kTradeConnection};
    return Request("查询行情", route).Add(FunctionCode::QueryQuote, kOneRecord, {exchange, contract}).Call(error);
}

namespace {

// The quote's row, when each of its numbers is whole; a damaged one is named and logged, and gives none.
RowChain ReadCheckedQuoteRow(RequestRecord& record, int cellCount, QuoteLayout layout, std::string& error) {
    RowChain row = ReadReplyRow(record, RecordLayout(cellCount), error);
    if (!row) return {};
    if (const std::optional<std::string> fault = FaultOfQuoteRow(*row, layout)) {
        error = Format("%s时，应答无法读取（%s）。", FieldText(record.name), *fault);
        WriteErrorLog(LogType::Error, error);
        return {};
    }
    return row;
}

}  // namespace

RowChain ReadQuoteRow(RequestRecord& record, std::string& error) {
    return ReadCheckedQuoteRow(record, kQuoteCellCount, QuoteLayout::NoDepth, error);
}

std::optional<QuoteRecord> ReadQuote(RequestRecord& record, std::string& error) {
    const RowChain row = ReadCheckedQuoteRow(record, kLayout2QuoteCellCount, QuoteLayout::Layout2, error);
    if (!row) return std::nullopt;
    return ParseQuoteRow(*row, QuoteLayout::Layout2);
}

RowChain QueryQuoteRow(std::string_view exchange, std::string_view contract, std::string& error) {
    const OwnedRequest record = QueryQuote(exchange, contract, error);
    return record ? ReadQuoteRow(*record, error) : RowChain();
}

std::optional<QuoteRecord> QueryContractQuote(std::string_view exchange, std::string_view contract,
                                              std::string& error) {
    const OwnedRequest record = QueryQuote(exchange, contract, error);
    if (!record) return std::nullopt;
    const std::optional<QuoteRecord> quote = ReadQuote(*record, error);
    if (!quote) error = Format("查询合约%s 价格失败！", contract);
    return quote;
}

std::optional<QuoteRecord> UpdatePositionPrice(std::string_view exchange, std::string_view contract, std::string& error,
                                               std::string_view tradingCode, std::string_view direction) {
    std::optional<QuoteRecord> quote = GetQuotation(exchange, contract);
    if (!quote) quote = QueryContractQuote(exchange, contract, error);
    if (!quote) {
        SetHintText(HintType::Warning, error);
    } else if (!tradingCode.empty() && !direction.empty()) {
        StoreLastPrice(contract, tradingCode, direction, quote->lastPrice);
    }
    return quote;
}

bool QueryGatewayLastPrices(std::span<QuoteRecord> quotes, std::string& error, RequestRoute route) {
    if (quotes.empty()) return false;
    std::vector<double> prices;
    prices.reserve(quotes.size());
    // One request line holds some ninety contracts; a longer list goes out in as many requests as it needs.
    const std::size_t room = RoomForLastItem(FunctionCode::QueryLastPrices);
    for (std::size_t first = 0; first < quotes.size();) {
        std::string contracts;
        std::size_t end = first;
        for (; end < quotes.size(); ++end) {
            const std::string entry =
                Format("%s,%s;", FieldText(quotes[end].exchange), FieldText(quotes[end].contract));
            if (end > first && contracts.size() + entry.size() > room) break;
            contracts += entry;
        }
        if (!AskLastPrices(contracts, end - first, prices, error, route)) return false;
        first = end;
    }
    for (std::size_t place = 0; place < quotes.size(); ++place) quotes[place].lastPrice = prices[place];
    return true;
}

int SubscribeQuotes(const ReplyTarget& target, const QuoteSubscription& subscription, std::string& error,
                    RequestRoute route) {
    return SubscriptionRequest(subscription, route, target).Post(error);
}

bool ReceiveSubscribeQuotes(RequestRecord& record, std::string& error) {
    return CheckReply(record, error);
}

bool SubscribeQuotesSync(const QuoteSubscription& subscription, std::string& error, RequestRoute route) {
    return SubscriptionRequest(subscription, route).CallChecked(error) != nullptr;
}
