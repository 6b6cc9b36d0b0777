#include "requests/combinations.h"

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/calls/host_calls.h"
#include "bus/cells/combination_cells.h"
#include "bus/cells/lots_cells.h"
#include "bus/contracts/combination_code.h"
#include "bus/tables/combinations.h"
#include "requests/combination_store.h"
#include "requests/order_prompts.h"
#include "requests/request.h"
#include "requests/row_checks.h"

namespace {

constexpr std::size_t kMaxLegsText = 255;
// Where a combination cancel's line names the order, after its seat and ordering seat.
constexpr int kCancelledCombinationField = kFirstItemField + 2;

// A combination order's cells follow one field later than those of other replies.
constexpr RowLayout OrderLayout(int usualFirstField, std::string_view undecodable = {}) {
    return {usualFirstField + 1, kCombinationOrderCellCount, undecodable};
}

bool IsConfirmed(const CombinationTerms& order) {
    if (!GetOrderConfigParam().confirmOrders) return true;
    return ConfirmOrder("组合委托确认", OrderConfirmationText({.exchange = order.exchange,
                                                               .contract = FormatCombinationLegs(order.legs),
                                                               .buySell = order.buySell,
                                                               .openClose = order.openClose,
                                                               .hedge = order.hedge,
                                                               .quantity = order.quantity,
                                                               .price = order.price,
                                                               .tradingCode = order.tradingCode,
                                                               .seat = order.seat}));
}

}  // namespace

std::string FormatCombinationLegs(const CombinationLegs& legs) {
    if (TrimText(legs[0]).empty()) return "";
    const std::string text =
        JoinCombinationCode({TrimText(legs[0]), TrimText(legs[1]), TrimText(legs[2]), TrimText(legs[3])});
    return text.size() <= kMaxLegsText ? text : "";
}

int SendCombinationOrder(const ReplyTarget& target, const CombinationTerms& order, std::string& error,
                         RequestRoute route) {
    if (!IsConfirmed(order)) {
        error = "组合委托被取消！\t\t";
        NotifyOrderFinish(false);
        WriteErrorLog(LogType::Operation, error);
        return 0;
    }
    Request request("异步组合委托发送", route, target);
    request.Add(FunctionCode::SendCombinationOrder, kOneRecord,
                {order.tradingCode, order.exchange, order.seat, "0", "2", "1", order.quantity, order.price, order.kind,
                 OrderPriceType::kLimit, order.timeCondition, order.combineType, order.buySell, order.openClose,
                 order.hedge, order.legs, Blanks<7>()});
    return PostOrder(request, error);
}

SendResult<RowChain> ReceiveSendCombinationOrder(RequestRecord& record, std::string& error) {
    SendResult<RowChain> sent =
        ReadSentRow(record, OrderLayout(kFirstRecordField, "接收组合委托发送异常错误！"), kCheckSent, error,
                    FaultOfCombinationOrderRow);
    if (!sent.IsSent()) {
        ReportOrderNotSent(sent.outcome, "组合委托错误提示信息", error);
        return sent;
    }
    // A push may have brought a later state already. The order is out even when it cannot be stored.
    StoreCombinationOrders(sent.value, KnownOrder::Keep, error);
    ReportOrderAccepted((*sent.value)[CombinationOrderCell::Number], GetOrderConfigParam().showResultBox);
    return sent;
}

int CancelCombinationOrder(const ReplyTarget& target, const OrderRef& order, std::string& error, RequestRoute route) {
    return Request("撤销组合委托", route, target)
        .Add(FunctionCode::CancelCombinationOrder, kOneRecord, {order.seat, order.orderingSeat, order.number, "2"})
        .Post(error);
}

SendResult<RowChain> ReceiveCancelCombinationOrder(RequestRecord& record, std::string& error) {
    // No row may be stored under a number that is not the cancelled order's: it would stand beside the order's own.
    const std::string number = SentField(record, kCancelledCombinationField);
    SendResult<RowChain> sent = ReadSentRow(
        record, OrderLayout(kFirstRecordField, "接收组合撤单异常错误！"), kCheckCancelled, error,
        [&](const RowBlock& order) { return FaultOfCancelledNumber(order[CombinationOrderCell::Number], number); });
    if (sent.IsSent() && !StoreCombinationOrders(sent.value, KnownOrder::Replace, error)) return {Outcome::Sent};
    return sent;
}

int QueryCombinationOrders(const ReplyTarget& target, std::string& error, RequestRoute route) {
    const std::string today = LoginTradingDate();
    return Request("查询组合委托", route, target)
        .Add(FunctionCode::QueryCombinationOrders, kRecordList, {today, today, ""})
        .Post(error);
}

std::optional<RowChain> ReceiveQueryCombinationOrders(RequestRecord& record, std::string& error) {
    std::optional<RowChain> rows =
        ReadListRows(record, OrderLayout(kFirstListField), error, FaultOfCombinationOrderRow);
    if (!rows) return std::nullopt;
    ClearCombineOrders();
    if (!StoreCombinationOrders(*rows, KnownOrder::Keep, error)) return std::nullopt;
    return rows;
}

int QueryCombinationPositions(const ReplyTarget& target, std::string& error, RequestRoute route) {
    return Request("查询组合持仓", route, target)
        .Add(FunctionCode::QueryCombinationPositions, kRecordList, {Blanks<2>(), LoginTradingDate(), "", "0"})
        .Post(error);
}

std::optional<RowChain> ReceiveQueryCombinationPositions(RequestRecord& record, std::string& error) {
    std::optional<RowChain> rows =
        ReadListRows(record, ListLayout(kCombinationPositionCellCount), error, FaultOfCombinationPositionRow);
    if (!rows) return std::nullopt;
    ClearCombinePositions();
    if (!StoreCombinationPositions(*rows, error)) return std::nullopt;
    return rows;
}

std::optional<CombinationLots> QueryCombinationLots(const CombinationTerms& order, std::string& error,
                                                    RequestRoute route) {
    const RowChain row = Request("查询组合可开、可平手数", route)
                             .Add(FunctionCode::QueryCombinationLots, kOneRecord,
                                  {order.tradingCode, order.exchange, order.seat, order.kind, order.buySell,
                                   order.hedge, order.legs, order.combineType})
                             .CallForRow(RecordLayout(kCombinationLotsCellCount), error);
    if (!row) return std::nullopt;
    return CombinationLots{.available = std::string((*row)[CombinationLotsCell::Available]),
                           .openable = std::string((*row)[CombinationLotsCell::Openable]),
                           .closable = std::string((*row)[CombinationLotsCell::Closable])};
}
