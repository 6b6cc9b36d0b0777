#include "requests/pre_orders.h"

#include "bus/calls/frame_calls.h"
#include "bus/calls/table_calls.h"
#include "bus/cells/order_cells.h"
#include "bus/cells/pre_order_cells.h"
#include "bus/wire_line.h"
#include "requests/market_price.h"
#include "requests/order_prompts.h"
#include "requests/request.h"
#include "requests/row_checks.h"
#include "requests/sent_order_row.h"

namespace {

std::array<ItemText, 9> PreOrderItems(const OrderTerms& order, std::string_view hedge) {
    return {order.exchange,  order.seat, order.tradingCode, order.contract, order.buySell,
            order.openClose, hedge,      order.quantity,    order.price};
}

Request DeleteRequest(std::string_view name, std::span<const std::string> numbers, RequestRoute route,
                      const ReplyTarget& target) {
    Request request(name, route, target);
    for (const std::string& number : numbers) request.Add(FunctionCode::DeletePreOrder, kOneRecord, {number});
    return request;
}


enum class Pricing { Added, NoPrice, UnknownPreOrder };

Pricing AddSendCommand(Request& request, const PreOrderToSend& preOrder, std::string& error) {
    std::optional<std::string> price = preOrder.price;
    if (IsMarketPrice(preOrder.price)) {
        const RowChain row = GetPreOrderRecord(preOrder.number);
        if (!row) {
            error = Format("预埋单：%s，不存在！", preOrder.number);
            return Pricing::UnknownPreOrder;
        }
        const OrderTerms order{.exchange = (*row)[PreOrderCell::Exchange],
                               .contract = (*row)[PreOrderCell::Contract],
                               .buySell = (*row)[PreOrderCell::BuySell],
                               .seat = (*row)[PreOrderCell::Seat]};
        price = PriceForMarketOrder(order, error,
                                    Format("预埋单号: %s    合约号: %s\n\n", preOrder.number, order.contract));
        if (!price) return Pricing::NoPrice;
    }
    request.Add(FunctionCode::SendPreOrder, kOneRecord, {preOrder.number, *price, preOrder.quantity});
    return Pricing::Added;
}

std::string PreOrderNumber(std::string_view sentLine) {
    return GetLineField(sentLine, kFirstItemField);
}

// One pre-order of several: sent as the order that the reply names, refused with the gateway's words, or to be
// checked. Its order is judged as a single send's is, though it is not stored.
PieceOutcome DescribeSend(const ReplyReader& reader, std::string_view sentLine) {
    const std::string number = PreOrderNumber(sentLine);
    const auto toCheck = [&](std::string_view why) {
        WriteErrorLog(LogType::Error, Format("发送全部预埋单时，预埋单%s的应答无法读取（%s）。", number, why));
        return PieceOutcome{Outcome::Unknown, Format("预埋单：%s，应答无法读取，%s", number, kCheckSent)};
    };
    if (std::string refusal; reader.HasFailed(refusal)) {
        if (!IsRefusal(reader.StatusLine())) return toCheck(refusal);
        return {Outcome::Refused, Format("预埋单：%s，发出失败！%s。", number, refusal)};
    }
    RowChain order;
    if (!reader.GetRows(kFirstRecordField, kShortOrderCellCount, order) || !order) return toCheck("没有记录");
    ArrangeSentPreOrderRow(*order);
    if (const std::optional<std::string> fault = FaultOfOrderRow(*order)) return toCheck(*fault);
    return {Outcome::Sent, Format("预埋单：%s，发出成功！委托号：%s。", number, (*order)[OrderCell::Number])};
}

const PieceWords kSendWords{
    .answered = DescribeSend,
    .lost = [](std::string_view line) { return Format("预埋单：%s，没有应答，%s", PreOrderNumber(line), kCheckSent); },
    .unsent = [](std::string_view line) { return Format("预埋单：%s，未发出。", PreOrderNumber(line)); },
};

// A count that is none is left out of a summary with pieces to check, so that it calls nothing failed.
std::string SendSummary(const PieceTally& sent) {
    const int out = sent.Count() - sent.unsent;
    if (!sent.unknown && !sent.unsent) {
        return Format("批量发出预埋单：总共发出%d笔，成功%d笔，失败%d笔。", out, sent.sent, sent.refused);
    }
    std::string text = Format("批量发出预埋单：总共发出%d笔，成功%d笔", out, sent.sent);
    if (sent.refused) text += Format("，失败%d笔", sent.refused);
    if (sent.unknown) text += Format("，待查询确认%d笔", sent.unknown);
    if (sent.unsent) text += Format("，未发出%d笔", sent.unsent);
    return text + "。";
}

}  // namespace

int QueryPreOrders(const ReplyTarget& target, std::string& error, RequestRoute route) {
    return Request("查询预埋委托", route, target).Add(FunctionCode::QueryPreOrders, kRecordList, {""}).Post(error);
}

bool ReceiveQueryPreOrders(RequestRecord& record, std::string& error) {
    return RefillTable(record, kPreOrderTable, kPreOrderCellCount, error, OnEmptyList::ClearTable,
                       {nullptr, KeyOfPreOrderRow});
}

int PlacePreOrder(const ReplyTarget& target, const OrderTerms& order, std::string& error, RequestRoute route) {
    const std::string hedge = AdjustHedgeFlagForCzce(order.exchange, order.hedge, order.openClose);
    return Request("预埋下单", route, target)
        .Add(FunctionCode::PlacePreOrder, kOneRecord, {PreOrderItems(order, hedge), Blanks<3>()})
        .Post(error);
}

RowChain ReceivePlacePreOrder(RequestRecord& record, std::string& error) {
    RowChain row = ReadReplyRow(record, RecordLayout(kPreOrderCellCount, "接收预埋委托发送异常错误！"), error);
    if (!row) {
        SetHintText(HintType::OrderResult, error);
        return {};
    }
    ModifyTableRecord(kPreOrderTable, *row, {PreOrderCell::Number});
    SetHintText(HintType::OrderResult, Format("预埋委托指令已发出！预埋单号：%s", (*row)[PreOrderCell::Number]));
    return row;
}

int ModifyPreOrder(const ReplyTarget& target, std::string_view number, const OrderTerms& order, std::string& error,
                   RequestRoute route) {
    return Request("修改预埋单", route, target)
        .Add(FunctionCode::ModifyPreOrder, kOneRecord, {number, PreOrderItems(order, order.hedge), ""})
        .Post(error);
}

bool ReceiveModifyPreOrder(RequestRecord& record, std::string& error) {
    if (!CheckReply(record, error)) return false;
    // "y" is a success too, but a silent one.
    if (ReplyField(record, kStatusField) == "Y") ShowOwnBox("信息", "预埋单修改成功");
    return true;
}

int DeletePreOrder(const ReplyTarget& target, std::string_view number, std::string& error, RequestRoute route) {
    return DeleteRequest("删除预埋单", std::array{std::string(number)}, route, target).Post(error);
}

SendResult<std::string> ReceiveDeletePreOrder(RequestRecord& record, std::string& error) {
    if (!CheckReply(record, error)) return {OutcomeOfFailure(record, kCheckDeleted, error)};
    return SentWith(SentField(record, kFirstItemField));
}

int DeletePreOrders(const ReplyTarget& target, std::span<const std::string> numbers, std::string& error,
                    RequestRoute route) {
    return DeleteRequest("删除多条预埋单", numbers, route, target).Post(error);
}

SendResult<RowChain> ReceiveDeletePreOrders(RequestRecord& record, std::string& error) {
    bool toCheck = false;
    const auto describe = [&](const ReplyReader& reader, std::string_view sentLine) {
        std::string refusal;
        if (!reader.HasFailed(refusal)) {
            return Format("删除预埋单成功!预埋单号：%s", GetLineField(sentLine, kFirstItemField));
        }
        // Only a "no" is a refusal; a status that cannot be read may belong to a delete that was made.
        if (IsRefusal(reader.StatusLine())) return refusal;
        toCheck = true;
        return Format("预埋单：%s，删除的应答无法读取，%s", GetLineField(sentLine, kFirstItemField), kCheckDeleted);
    };
    const auto texts = DescribeOutcomes(record, describe, "删除多笔预埋单没有返回结果！", error);
    if (!texts) return {OutcomeOfFailure(record, kCheckDeleted, error)};
    RowChain outcomes = OutcomeRow(*texts, "异步接收删除多笔预埋单时申请内存出错！", error);
    return {toCheck ? Outcome::Unknown : Outcome::Sent, std::move(outcomes)};
}

int SendPreOrder(const ReplyTarget& target, const PreOrderToSend& preOrder, std::string& error, RequestRoute route) {
    Request request("发送预埋单", route, target);
    return AddSendCommand(request, preOrder, error) == Pricing::Added ? request.Post(error) : 0;
}

SendResult<SentPreOrder> ReceiveSendPreOrder(RequestRecord& record, std::string& error) {
    // The row goes into the order table, and is checked as its rows are: a yes without a readable order is unknown.
    const SendResult<RowChain> sent = ReadSentRow(record, RecordLayout(kShortOrderCellCount), kCheckSent, error,
                                                  FaultOfOrderRow, ArrangeSentPreOrderRow);
    if (sent.IsRefused()) return {Outcome::Refused};
    RequestFundsRefresh();
    if (!sent.IsSent()) return {sent.outcome};
    ModifyOrderRecord(*sent.value);
    return SentWith(SentPreOrder{SentField(record, kFirstItemField), std::string((*sent.value)[OrderCell::Number])});
}

int SendAllPreOrders(const ReplyTarget& target, std::span<const PreOrderToSend> preOrders,
                     ContinuationCallback continuation, std::string& error, RequestRoute route) {
    Request request("发送全部预埋单", route, target, continuation);
    for (const PreOrderToSend& preOrder : preOrders) {
        if (request.BuildFault() != Request::Fault::None) break;
        if (AddSendCommand(request, preOrder, error) == Pricing::UnknownPreOrder) return 0;
    }
    if (request.BuildFault() == Request::Fault::None && !request.HasCommands()) {
        error = kAddCommandFailed;
        return 0;
    }
    return request.Post(error);
}

SendResult<RowChain> ReceiveSendAllPreOrders(RequestRecord& record, std::string& error) {
    std::optional<PieceTally> sent = TallyPieces(record, kSendWords, "多笔预埋发出没有返回结果！", error);
    if (!sent) return {OutcomeOfFailure(record, kCheckSent, error)};
    sent->texts.push_back(SendSummary(*sent));
    return {sent->Overall(), OutcomeRow(sent->texts, "异步接收多笔预埋单时申请内存出错！", error)};
}
