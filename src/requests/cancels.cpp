#include "requests/cancels.h"

#include "bus/calls/frame_calls.h"
#include "bus/calls/table_calls.h"
#include "bus/cells/order_cells.h"
#include "bus/wire_line.h"
#include "requests/request.h"
#include "requests/row_checks.h"

namespace {

constexpr RowLayout kCancelLayout{kFirstRecordField + 1, kCancelCellCount, "接收撤单异常错误！"};

Request CancelRequest(std::string_view name, std::span<const OrderRef> orders, RequestRoute route,
                      const ReplyTarget& target = {}) {
    Request request(name, route, target);
    for (const OrderRef& order : orders) {
        request.Add(FunctionCode::CancelOrder, kOneRecord,
                    {Blanks<7>(), order.number, Blanks<2>(), order.seat, order.orderingSeat});
    }
    return request;
}

// Where the order's number stands in a cancel's line, after seven empty items.
constexpr int kCancelledNumberField = kFirstItemField + 7;

std::string CancelledNumber(std::string_view sentLine) {
    return GetLineField(sentLine, kCancelledNumberField);
}

// The reply's row, when it says yes for the order that the line asked to cancel.
SendResult<RowChain> ReadCancelReply(RequestRecord& record, std::string& error) {
    const std::string number = SentField(record, kCancelledNumberField);
    return ReadSentRow(record, kCancelLayout, kCheckCancelled, error,
                       [&](const RowBlock& reply) { return FaultOfCancelReply(reply, number); });
}

constexpr char kCancelAllName[] = "撤销全部委托";

// One cancel of several: cancelled, refused with the gateway's words, or to be checked.
PieceOutcome DescribeCancel(const ReplyReader& reader, std::string_view sentLine) {
    const std::string number = CancelledNumber(sentLine);
    const auto toCheck = [&](std::string_view why) {
        WriteErrorLog(LogType::Error, Format("%s时，委托单%s的应答无法读取（%s）。", kCancelAllName, number, why));
        return PieceOutcome{Outcome::Unknown, Format("委托单：%s，撤单应答无法读取，%s", number, kCheckCancelled)};
    };
    if (std::string refusal; reader.HasFailed(refusal)) {
        if (!IsRefusal(reader.StatusLine())) return toCheck(refusal);
        return {Outcome::Refused, Format("委托单：%s，%s", number, refusal)};
    }
    RowChain reply;
    if (!reader.GetRows(kCancelLayout.firstField, kCancelCellCount, reply) || !reply) return toCheck("没有记录");
    if (const std::optional<std::string> fault = FaultOfCancelReply(*reply, number)) return toCheck(*fault);
    return {Outcome::Sent, Format("委托单：%s，撤单成功！", number)};
}

const PieceWords kCancelWords{
    .answered = DescribeCancel,
    .lost =
        [](std::string_view line) {
            return Format("委托单：%s，撤单没有应答，%s", CancelledNumber(line), kCheckCancelled);
        },
    .unsent = [](std::string_view line) { return Format("委托单：%s，撤单未发出。", CancelledNumber(line)); },
};

std::string CancelSummary(const PieceTally& cancels) {
    std::string text = Format("批量撤单：总共%d笔，撤单成功%d笔", cancels.Count(), cancels.sent);
    if (cancels.refused) text += Format("，被拒绝%d笔", cancels.refused);
    if (cancels.unknown) text += Format("，待查询确认%d笔", cancels.unknown);
    if (cancels.unsent) text += Format("，未发出%d笔", cancels.unsent);
    return text + "。";
}

}  // namespace

OrderRef OrderRefOf(const RowBlock& order) {
    return {order[OrderCell::Number], order[OrderCell::Seat], order[OrderCell::OrderingSeat]};
}

int CancelOrder(const ReplyTarget& target, const OrderRef& order, std::string& error, RequestRoute route) {
    return CancelRequest("撤销委托", {&order, 1}, route, target).Post(error);
}

SendResult<RowChain> ReceiveCancelOrder(RequestRecord& record, std::string& error) {
    const SendResult<RowChain> reply = ReadCancelReply(record, error);
    if (!reply.IsSent()) return {reply.outcome};
    RowChain order = CancelledOrderRow(*reply.value);
    if (!order) {
        error = Format("撤单返回时发现委托单：%s，不存在！", (*reply.value)[CancelCell::Number]);
        return {Outcome::Sent};
    }
    order->Set(OrderCell::Progress, order->Int(OrderCell::Progress) + 1LL);
    ModifyOrderRecord(*order);
    return SentWith(std::move(order));
}

int CancelAllOrders(const ReplyTarget& target, std::span<const OrderRef> orders, std::string& error,
                    RequestRoute route) {
    return CancelRequest(kCancelAllName, orders, route, target).Post(error);
}

SendResult<RowChain> ReceiveCancelAllOrders(RequestRecord& record, std::string& error) {
    std::optional<PieceTally> cancels = TallyPieces(record, kCancelWords, "多笔撤单没有返回结果！", error);
    if (!cancels) return {OutcomeOfFailure(record, kCheckCancelled, error)};
    cancels->texts.push_back(CancelSummary(*cancels));
    return {cancels->Overall(), OutcomeRow(cancels->texts, "异步接收多笔撤单时申请内存出错！", error)};
}

SendResult<RowChain> CancelOrderSync(const OrderRef& order, std::string& error, RequestRoute route) {
    Request request = CancelRequest("撤单[同步]", {&order, 1}, route);
    const OwnedRequest record = request.Call(error);
    if (!record) return {request.OutcomeOfFailedCall(kCheckCancelled, error)};
    return ReadCancelReply(*record, error);
}

RowChain CancelledOrderRow(const RowBlock& cancelReply) {
    RowChain order = GetOrderRecord(cancelReply[CancelCell::Number], cancelReply[CancelCell::Exchange],
                                    cancelReply[CancelCell::OrderingSeat]);
    if (!order) return {};
    order->Set(OrderCell::Status, cancelReply[CancelCell::Status]);
    order->Set(OrderCell::StatusText, cancelReply[CancelCell::StatusText]);
    order->Set(OrderCell::RemainingQuantity, cancelReply[CancelCell::RemainingQuantity]);
    order->Set(OrderCell::DealtQuantity, cancelReply[CancelCell::DealtQuantity]);
    order->Set(OrderCell::DealPrice, cancelReply[CancelCell::DealPrice]);
    order->Set(OrderCell::CancelTime, cancelReply[CancelCell::CancelTime]);
    return order;
}

std::optional<OrderState> QueryOrderState(std::string_view number, std::string_view exchange,
                                          std::string_view orderingSeat, std::string& error, RequestRoute route) {
    const RowChain state = Request("查询委托单状态[同步]", route)
                               .Add(FunctionCode::QueryOrderState, kOneRecord, {number, orderingSeat, exchange})
                               .CallForRow(RecordLayout(kOrderStateCellCount), error);
    if (!state) return std::nullopt;
    return OrderState{.status = std::string((*state)[OrderStateCell::Status]),
                      .statusText = std::string((*state)[OrderStateCell::StatusText]),
                      .dealtQuantity = state->Int(OrderStateCell::DealtQuantity),
                      .remainingQuantity = state->Int(OrderStateCell::RemainingQuantity)};
}

RowChain FindOrderRows(std::string_view exchange, std::string_view contract, std::string_view buySell,
                       std::string_view openClose) {
    // One look-up, not a walk by row number: the host's thread may refill the table meanwhile.
    const RowChain sameSide = GetTableRecord(
        kOrderTable, {{OrderCell::Exchange, exchange}, {OrderCell::Contract, contract}, {OrderCell::BuySell, buySell}});
    RowChain found;
    for (const RowBlock& order : sameSide) {
        const bool opens = order[OrderCell::OpenClose] == OpenClose::kOpen;
        if (opens == (openClose == OpenClose::kOpen)) found.Append(RowChain::CopyOf(order));
    }
    return found;
}
