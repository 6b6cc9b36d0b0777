#include "requests/profit_loss_orders.h"

#include "bus/calls/table_calls.h"
#include "bus/cells/profit_loss_cells.h"
#include "bus/contracts/contract_lookup.h"
#include "requests/request.h"
#include "requests/row_checks.h"

namespace {

using PositionItems = std::array<ItemText, 10>;

std::array<ItemText, 4> PriceItems(const ProfitLossLevels& levels) {
    return {levels.stopLoss, levels.takeProfit, levels.closeMethod, levels.closeOffset};
}

std::array<ItemText, 4> TriggerItems(const ProfitLossLevels& levels) {
    return {levels.priceBase, levels.triggerPriceType, levels.triggerCount, levels.trailingStop};
}

Request& AddPlacement(Request& request, const GuardedOrder& order, const ProfitLossLevels& levels,
                      const PositionItems& position) {
    return request.Add(FunctionCode::PlaceProfitLossOrder, kOneRecord,
                       {order.number, PriceItems(levels), "", order.exchange, order.orderingSeat, TriggerItems(levels),
                        position, GetContractCurrencyCode(order.exchange, order.contract)});
}

SendResult<RowChain> StoreReplyRow(RequestRecord& record, std::string_view undecodable, std::string& error) {
    SendResult<RowChain> sent = ReadSentRow(record, RecordLayout(kProfitLossCellCount, undecodable), kCheckSent,
                                            error, FaultOfProfitLossRow);
    if (sent.IsSent()) ModifyTableRecord(kProfitLossOrderTable, *sent.value, {ProfitLossCell::Number});
    return sent;
}

}  // namespace

int QueryProfitLossOrders(const ReplyTarget& target, std::string& error, RequestRoute route) {
    return Request("查询盈损单", route, target)
        .Add(FunctionCode::QueryProfitLossOrders, kRecordList, {Blanks<4>()})
        .Post(error);
}

bool ReceiveQueryProfitLossOrders(RequestRecord& record, std::string& error) {
    return RefillTable(record, kProfitLossOrderTable, kProfitLossCellCount, error, OnEmptyList::ClearTable,
                       {FaultOfListedProfitLossOrder, KeyOfProfitLossRow, UnknownContractOfProfitLossOrder});
}

int PlaceProfitLossOrder(const ReplyTarget& target, const GuardedPosition& position, const ProfitLossLevels& levels,
                         std::string& error, RequestRoute route) {
    const GuardedOrder noOrder{.number = kNoOpeningOrder, .exchange = position.exchange, .contract = position.contract};
    const PositionItems items{position.variety,   position.deliveryMonth, position.seat,  position.tradingCode,
                              position.direction, OpenClose::kOpen,       position.hedge, position.quantity,
                              position.spare,     position.openAverage};
    Request request("盈损下单", route, target);
    return AddPlacement(request, noOrder, levels, items).Post(error);
}

SendResult<RowChain> ReceivePlaceProfitLossOrder(RequestRecord& record, std::string& error) {
    return StoreReplyRow(record, "接收盈损下单异常错误！", error);
}

SendResult<RowChain> PlaceProfitLossOrderSync(const GuardedOrder& order, const ProfitLossLevels& levels,
                                              std::string& error, RequestRoute route) {
    Request request("下盈损单[同步]", route);
    const OwnedRequest record = AddPlacement(request, order, levels, {}).Call(error);
    if (!record) return {request.OutcomeOfFailedCall(kCheckSent, error)};
    return ReadSentRow(*record, RecordLayout(kProfitLossCellCount), kCheckSent, error, FaultOfProfitLossRow);
}

int ModifyProfitLossOrder(const ReplyTarget& target, std::string_view number, const ProfitLossLevels& levels,
                          std::string& error, RequestRoute route) {
    return Request("修改盈损单", route, target)
        .Add(FunctionCode::ModifyProfitLossOrder, kOneRecord, {number, PriceItems(levels), TriggerItems(levels), ""})
        .Post(error);
}

SendResult<RowChain> ReceiveModifyProfitLossOrder(RequestRecord& record, std::string& error) {
    return StoreReplyRow(record, "接收修改盈损单异常错误！", error);
}

int DeleteProfitLossOrder(const ReplyTarget& target, std::string_view number, std::string_view openOrderNumber,
                          std::string& error, RequestRoute route) {
    return Request("删除盈损单", route, target)
        .Add(FunctionCode::DeleteProfitLossOrder, kOneRecord, {number, openOrderNumber, Blanks<2>()})
        .Post(error);
}

SendResult<std::string> ReceiveDeleteProfitLossOrder(RequestRecord& record, std::string& error) {
    return ReadDeletedNumber(record, error);
}
