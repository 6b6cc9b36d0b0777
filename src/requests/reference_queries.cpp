#include "requests/reference_queries.h"

#include "bus/cells/exchange_cells.h"
#include "bus/cells/login_cells.h"
#include "bus/cells/rate_cells.h"
#include "requests/request.h"

namespace {

constexpr char kFeeRatesName[] = "查询客户费率";
constexpr char kFeeRatesUndecodable[] = "查询客户费率异常错误！";

}  // namespace

OwnedRequest QueryExchangeNames(std::string& error, RequestRoute route) {
    return Request("查询交易所名称", route).Add(FunctionCode::QueryExchangeNames, kRecordList, {"-22"}).Call(error);
}

OwnedRequest QueryExchangeDetails(std::string& error, RequestRoute route) {
    return Request("查询交易所详细信息", route).Add(FunctionCode::QueryExchangeDetails, kRecordList, {""}).Call(error);
}

OwnedRequest QueryCommodityIndex(std::string& error, RequestRoute route) {
    Request request("查询商品指数", route);
    const Request::Fault fault = request.Add(FunctionCode::QueryCommodityIndex, kRecordList, {""}).BuildFault();
    if (fault == Request::Fault::None) return request.Call(error);
    error = fault == Request::Fault::NoRecord ? "查询商品指数！" : "查询商品指数命令失败！";
    return nullptr;
}

OwnedRequest QueryTradingCodes(std::string& error, RequestRoute route) {
    return Request("查询交易编码", route).Add(FunctionCode::QueryTradingCodes, kRecordList, {Blanks<2>()}).Call(error);
}

OwnedRequest QueryContracts(std::string& error, RequestRoute route) {
    return Request("查询合约", route).Add(FunctionCode::QueryContracts, kRecordList, {Blanks<3>()}).Call(error);
}

OwnedRequest QueryOrderTypes(std::string& error, RequestRoute route) {
    return Request("查询定单类型", route).Add(FunctionCode::QueryOrderTypes, kRecordList, {Blanks<3>()}).Call(error);
}

OwnedRequest QueryCombinationStrategies(std::string& error, RequestRoute route) {
    return Request("查询组合策略", route)
        .Add(FunctionCode::QueryCombinationStrategies, kRecordList, {Blanks<4>()})
        .Call(error);
}

OwnedRequest QueryCombinationContracts(std::string& error, RequestRoute route) {
    return Request("查询组合合约", route)
        .Add(FunctionCode::QueryCombinationContracts, kRecordList, {Blanks<2>()})
        .Call(error);
}

OwnedRequest QuerySeatInfo(std::string_view seat, std::string& error, RequestRoute route) {
    return Request("查询席位基本信息[同步]", route).Add(FunctionCode::QuerySeatInfo, kRecordList, {seat}).Call(error);
}

OwnedRequest QuerySeatTimeOffset(std::string_view seat, std::string& error, RequestRoute route) {
    return Request("查询席位时差[同步]", route).Add(FunctionCode::QuerySeatTimeOffset, kRecordList, {seat}).Call(error);
}

std::optional<RowChain> QueryTradeSettleParams(const TradeParamQuery& query, std::string& error, RequestRoute route) {
    return Request("查询交易/结算参数[同步]", route)
        .Add(FunctionCode::QueryTradeSettleParams, kRecordList, {query.kind, query.seat, query.name, query.option})
        .CallForRows(ListLayout(kTradeParamCellCount), error);
}

std::optional<SystemDate> QuerySystemDate(std::string& error, RequestRoute route) {
    const RowChain row = Request("查询系统日期", route)
                             .Add(FunctionCode::QuerySystemDate, kOneRecord, {})
                             .CallForRow(RecordLayout(kSystemDateCellCount), error);
    if (!row) return std::nullopt;
    return SystemDate{.tradingDate = std::string((*row)[SystemDateCell::TradingDate]),
                      .calendarDate = std::string((*row)[SystemDateCell::CalendarDate]),
                      .time = std::string((*row)[SystemDateCell::Time])};
}

std::optional<RowChain> QueryFeeRatesEx(std::string_view exchange, std::string_view seat, std::string_view contract,
                                        std::string& error, RequestRoute route) {
    return Request(kFeeRatesName, route)
        .Add(FunctionCode::QueryFeeRatesEx, kRecordList, {LoginTradingDate(), exchange, seat, contract, "", "2"})
        .CallForRows(ListLayout(kFeeRateExCellCount, kFeeRatesUndecodable), error);
}

RowChain QueryFeeRates(std::string_view exchange, std::string_view seat, std::string_view contract, std::string& error,
                       RequestRoute route) {
    return Request(kFeeRatesName, route)
        .Add(FunctionCode::QueryFeeRates, kOneRecord, {exchange, seat, contract, "2", LoginTradingDate()})
        .CallForRow(RecordLayout(kFeeRateCellCount, kFeeRatesUndecodable), error);
}
