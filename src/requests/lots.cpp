#include "requests/lots.h"

#include "bus/cells/lots_cells.h"
#include "requests/request.h"

namespace {

constexpr std::string_view kBothSides = "";
constexpr RowLayout kOpenLotsLayout = RecordLayout(kOpenLotsCellCount);
constexpr RowLayout kBuySellCloseLotsLayout = RecordLayout(kBuySellCloseLotsCellCount);
constexpr RowLayout kCloseLotsLayout = ListLayout(kCloseLotsCellCount);

// The fields of the line that AddOpenLots makes.
enum OpenLotsField { kContractField = kFirstItemField, kExchangeField, kPriceField, kBuySellField, kHedgeField };

Request& AddOpenLots(Request& request, const LotsQuery& query, std::string_view buySell) {
    return request.Add(FunctionCode::QueryOpenLots, kOneRecord,
                       {query.contract, query.exchange, query.price, buySell, query.hedge});
}

Request& AddBuySellCloseLots(Request& request, const LotsQuery& query) {
    return request.Add(FunctionCode::QueryBuySellCloseLots, kOneRecord,
                       {query.tradingCode, query.seat, query.exchange, query.contract, query.hedge});
}

Request& AddCloseLots(Request& request, const LotsQuery& query) {
    return request.Add(FunctionCode::QueryCloseLots, kRecordList,
                       {query.contract, query.exchange, query.buySell, query.hedge, query.seat, query.tradingCode});
}

std::string Cell(const RowChain& row, auto cell) {
    return std::string((*row)[cell]);
}

}  // namespace

LotsQuery LotsQueryOf(const OrderTerms& order) {
    return {order.exchange, order.seat, order.tradingCode, order.contract, order.buySell, order.hedge, order.price};
}

std::optional<CloseLots> QueryCloseLots(const LotsQuery& query, std::string& error, RequestRoute route) {
    Request request("查询可用、可平、可平今手数", route);
    const RowChain row = AddCloseLots(request, query).CallForRow(kCloseLotsLayout, error);
    if (!row) return std::nullopt;
    return CloseLots{.available = Cell(row, CloseLotsCell::Available),
                     .closable = row->Int(CloseLotsCell::Closable),
                     .closableToday = row->Int(CloseLotsCell::ClosableToday)};
}

int QueryBuySellTradeLots(const ReplyTarget& target, const LotsQuery& query, std::string& error, RequestRoute route) {
    Request request("查询可用、买卖可开、买卖可平、买卖可平今", route, target);
    AddOpenLots(request, query, kBothSides);
    return AddBuySellCloseLots(request, query).Post(error);
}

std::optional<BuySellTradeLots> ReceiveQueryBuySellTradeLots(RequestRecord& record, std::string& error) {
    const RowChain open = ReadReplyRow(record, kOpenLotsLayout, error);
    if (!open) return std::nullopt;
    const RowChain close =
        ReadSecondReplyRow(record, kBuySellCloseLotsLayout,
                           "接收查询可用、买卖可开、买卖可平、买卖可平今手数时取下一个结果集出错！", error);
    if (!close) return std::nullopt;

    return BuySellTradeLots{.exchange = SentField(record, kExchangeField),
                            .seat = Cell(close, BuySellCloseLotsCell::Seat),
                            .tradingCode = Cell(close, BuySellCloseLotsCell::TradingCode),
                            .contract = Cell(close, BuySellCloseLotsCell::Contract),
                            .hedge = SentField(record, kHedgeField),
                            .price = SentField(record, kPriceField),
                            .available = Cell(open, OpenLotsCell::Available),
                            .openable = Cell(open, OpenLotsCell::Openable),
                            .buyOpenable = Cell(open, OpenLotsCell::BuyOpenable),
                            .sellOpenable = Cell(open, OpenLotsCell::SellOpenable),
                            .buyClosable = Cell(close, BuySellCloseLotsCell::BuyClosable),
                            .buyClosableToday = Cell(close, BuySellCloseLotsCell::BuyClosableToday),
                            .sellClosable = Cell(close, BuySellCloseLotsCell::SellClosable),
                            .sellClosableToday = Cell(close, BuySellCloseLotsCell::SellClosableToday)};
}

int QueryOpenCloseLots(const ReplyTarget& target, const LotsQuery& query, std::string& error, RequestRoute route) {
    Request request("查询可用、可开、可平、可平今", route, target);
    AddOpenLots(request, query, query.buySell);
    return AddCloseLots(request, query).Post(error);
}

std::optional<OpenCloseLots> ReceiveQueryOpenCloseLots(RequestRecord& record, std::string& error) {
    const RowChain open = ReadReplyRow(record, kOpenLotsLayout, error);
    if (!open) return std::nullopt;
    const RowChain close =
        ReadSecondReplyRow(record, kCloseLotsLayout, "查询可用、可开、可平、可平今手数时取下一个结果集出错！", error);
    if (!close) return std::nullopt;

    return OpenCloseLots{.exchange = Cell(close, CloseLotsCell::Exchange),
                         .seat = Cell(close, CloseLotsCell::Seat),
                         .tradingCode = Cell(close, CloseLotsCell::TradingCode),
                         .available = Cell(close, CloseLotsCell::Available),
                         .closable = Cell(close, CloseLotsCell::Closable),
                         .closableToday = Cell(close, CloseLotsCell::ClosableToday),
                         .openable = Cell(open, OpenLotsCell::Openable)};
}

int QueryBuySellOpenLots(const ReplyTarget& target, const LotsQuery& query, std::string& error, RequestRoute route) {
    Request request("查询可用、买卖可开手数", route, target);
    return AddOpenLots(request, query, kBothSides).Post(error);
}

RowChain ReceiveQueryBuySellOpenLots(RequestRecord& record, std::string& error) {
    return ReadReplyRow(record, kOpenLotsLayout, error);
}

int QueryBuySellCloseLots(const ReplyTarget& target, const LotsQuery& query, std::string& error, RequestRoute route) {
    Request request("查询可用、买卖可平、买卖可平今", route, target);
    return AddBuySellCloseLots(request, query).Post(error);
}

RowChain ReceiveQueryBuySellCloseLots(RequestRecord& record, std::string& error) {
    return ReadReplyRow(record, kBuySellCloseLotsLayout, error);
}
