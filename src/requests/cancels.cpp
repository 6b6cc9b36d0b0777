#include "requests/cancels.h"

#include "bus/calls/table_calls.h"
#include "bus/cells/order_cells.h"
#include "bus/wire_line.h"
#include "requests/request.h"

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

constexpr char kCancelAllName[] = "撤销全部委托";

std::string DescribeCancel(const ReplyReader& reader, std::string_view) {
    std::string refusal;
    if (reader.HasFailed(refusal)) {
        return IsRefusal(reader.StatusLine()) ? refusal : InDoubtText(kCancelAllName, refusal, kCheckCancelled);
    }
    return Format("委托单：%s，撤单成功！", TrimText(GetLineField(reader.StatusLine(), kCancelLayout.firstField)));
}

}  // namespace

OrderRef OrderRefOf(const RowBlock& order) {
    return {order[OrderCell::Number], order[OrderCell::Seat], order[OrderCell::OrderingSeat]};
}

int CancelOrder(const ReplyTarget& target, const OrderRef& order, std::string& error, RequestRoute route) {
    return CancelRequest("撤销委托", {&order, 1}, route, target).Post(error);
}

SendResult<RowChain> ReceiveCancelOrder(RequestRecord& record, std::string& error) {
    const SendResult<RowChain> reply = ReadSentRow(record, kCancelLayout, kCheckCancelled, error);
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
    const auto texts = DescribeOutcomes(record, DescribeCancel, "多笔撤单没有返回结果！", error);
    if (!texts) return {OutcomeOfFailure(record, kCheckCancelled, error)};
    return SentWith(OutcomeRow(*texts, "异步接收多笔撤单时申请内存出错！", error));
}

SendResult<RowChain> CancelOrderSync(const OrderRef& order, std::string& error, RequestRoute route) {
    Request request = CancelRequest("撤单[同步]", {&order, 1}, route);
    const OwnedRequest record = request.Call(error);
    if (!record) return {request.OutcomeOfFailedCall(kCheckCancelled, error)};
    return ReadSentRow(*record, kCancelLayout, kCheckCancelled, error);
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
