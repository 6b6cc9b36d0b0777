#include "ledgerpane/profit_loss/stop_order_requests.h"

#include <utility>

#include "bus/calls/frame_calls.h"
#include "bus/calls/ledgerpane_calls.h"
#include "bus/cells/profit_loss_cells.h"
#include "bus/contracts/contract_lookup.h"
#include "requests/reply.h"
#include "winkit/app.h"

namespace {

void TellNotSent(std::string_view error) {
    WriteErrorLog(LogType::Error, error);
    AppMessageBox(error, MB_SYSTEMMODAL);
}

void Place(const OrderTerms& position, const StopOrder& order, std::string_view logText) {
    WriteErrorLog(LogType::Operation, logText);
    const GuardedPosition guarded{.exchange = GetContractExchange(position.contract),
                                  .contract = position.contract,
                                  .variety = GetContractVariety(position.contract).value_or(Variety{}).code,
                                  .deliveryMonth = GetContractDeliveryMonth(position.contract).value_or(""),
                                  .seat = position.seat,
                                  .tradingCode = position.tradingCode,
                                  .direction = position.buySell,
                                  .hedge = position.hedge,
                                  .quantity = order.quantity,
                                  .openAverage = position.price};
    std::string error;
    if (!PlaceProfitLossOrder(ReplyTo(ReplyKind::PlaceStopOrder), guarded, order.levels, error)) TellNotSent(error);
}

// A refusal does not name the order, so its number travels with the request.
bool SendDelete(const std::string& number, std::string_view logText, RequestRoute route) {
    WriteErrorLog(LogType::Operation, logText);
    ReplyTarget target = ReplyTo(ReplyKind::DeleteStopOrder);
    target.context = std::as_bytes(std::span(number.c_str(), number.size() + 1));
    std::string error;
    if (DeleteProfitLossOrder(target, number, kNoOpeningOrder, error, route)) return true;
    TellNotSent(error);
    return false;
}

}  // namespace

void StopOrderRequests::AddRoutes(PageRoutes& routes) {
    routes.OnReply(ReplyKind::PlaceStopOrder, [this](RequestRecord& record) { OnPlaceReply(record); });
    routes.OnReply(ReplyKind::DeleteStopOrder, [this](RequestRecord& record) { OnDeleteReply(record); });
}

void StopOrderRequests::Add(const OrderTerms& position, const StopOrder& order) {
    Place(position, order, "持仓上补下止盈止损单。");
}

void StopOrderRequests::Delete(const std::string& number) {
    // The trader's last word holds, also over a change that is still under way.
    if (SendDelete(number, "删除持仓上补下的止盈止损单。", kRoutineRequest)) m_replacements.erase(number);
}

void StopOrderRequests::Modify(const OrderTerms& position, const StopOrder& order) {
    // Displaced by an order, the deletion would count as failed though the server made it, and no stop would follow.
    if (SendDelete(order.number, "修改持仓上补下的止盈止损单第一步：删除止损止盈单。", kUrgentRequest)) {
        m_replacements[order.number] = {position, order};
    }
}

void StopOrderRequests::OnDeleteReply(RequestRecord& record) {
    const std::string number(FieldText(record.context));
    const auto replacement = m_replacements.extract(number);
    std::string text;
    const SendResult<std::string> deleted = ReceiveDeleteProfitLossOrder(record, text);
    if (deleted.IsSent()) {
        text = Format("删除止盈止损单成功！止盈止损单号：%s", deleted.value);
        SetHintText(HintType::OrderResult, text);
        // Before the box: the position is unguarded until then.
        if (replacement) FinishModify(replacement.mapped());
    }
    if (deleted.IsUnknown()) {
        // The new stop rests on the old one being gone: both could fire. It waits for the trader, who learns from the
        // list whether the old one is still there.
        SetAwaitsCheck(true);
        text = replacement ? Format("止盈止损单%s的修改没有完成：删除原单的应答无法读取，新的止盈止损单没有下。%s",
                                    number, kCheckDeleted)
                           : Format("删除止盈止损单%s：%s", number, text);
        text += QueryListsToCheck(ListsToCheck::ProfitLoss);
        SetHintText(HintType::OrderResult, text);
    }
    AppMessageBox(text, deleted.IsRefused() ? kFailureBox : kSuccessBox);
}

void StopOrderRequests::OnPlaceReply(RequestRecord& record) {
    std::string text;
    const SendResult<RowChain> placed = ReceivePlaceProfitLossOrder(record, text);
    if (placed.IsSent()) {
        text = Format("查持仓补下止盈止损单成功！止盈止损单号：%s", (*placed.value)[ProfitLossCell::Number]);
        SetHintText(HintType::OrderResult, text);
    }
    if (placed.IsUnknown()) {
        SetAwaitsCheck(true);
        text += QueryListsToCheck(ListsToCheck::ProfitLoss);
        SetHintText(HintType::OrderResult, text);
    }
    AppMessageBox(text, placed.IsRefused() ? kFailureBox : kSuccessBox);
}

// The end of a refill: the list is as the server has it now.
void StopOrderRequests::OnTableChange(const TableEvent& event) {
    if (event.change == TableChange::BatchEnd) SetAwaitsCheck(false);
}

void StopOrderRequests::SetAwaitsCheck(bool awaits) {
    if (std::exchange(m_awaitsCheck, awaits) != awaits && onCheckChange) onCheckChange();
}

void StopOrderRequests::FinishModify(const Replacement& replacement) {
    Place(replacement.position, replacement.order, "修改持仓上补下的盈损单第二步：补下止盈止损单。");
}
