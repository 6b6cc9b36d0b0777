#include "frame/linked_orders/order_operations.h"

#include "bus/codes/code_texts.h"

namespace {

constexpr char kOrderSent[] = "委托单发送成功(%s|%s|%s|%s):委托单号=%s";
constexpr char kOrderFailed[] = "委托单发送失败(%s|%s|%s|%s):委托单号=%s";
constexpr char kPieceFailed[] = "委托单发送失败(%s|%s|%s|%s|):委托单号=%s";

std::string Describe(const OrderRef& order) {
    return Format("席位代码=%s, 下单席位=%s, 委托单号=%s", order.seat, order.orderingSeat, order.number);
}

}  // namespace

LinkedOrder WithLots(LinkedOrder order, int lots) {
    order.terms.quantity = std::to_string(lots);
    return order;
}

std::optional<OrderRef> OrderOperations::SendOrder(const LinkedOrder& order, int maxLots) {
    if (maxLots <= 0) return SendPiece(order, kOrderFailed);

    const int lots = ToInt(order.terms.quantity);
    if (lots <= 0) {
        NoteNoLots(order.terms);
        return std::nullopt;
    }
    std::optional<OrderRef> sent;
    for (const int pieceLots : SplitLots(lots, maxLots)) {
        sent = SendPiece(WithLots(order, pieceLots), kPieceFailed);
        if (!sent) break;
    }
    return sent;
}

std::optional<OrderRef> OrderOperations::SendPiece(const LinkedOrder& order, std::string_view failureFormat) {
    std::string error;
    std::optional<OrderRef> sent = m_desk.SendOrder(order, error);
    m_sentAnyOrder = m_sentAnyOrder || sent.has_value();
    sent ? NoteOrder(kOrderSent, order.terms, sent->number) : NoteOrder(failureFormat, order.terms, error);
    if (!sent) m_lastRefusal = error;
    return sent;
}

bool OrderOperations::SendCancel(const OrderRef& order) {
    NoteEvent("撤销委托单", order);
    std::string error;
    const bool sent = m_desk.CancelOrder(order, error);
    AppendTaskMessage(sent ? Format("撤单请求发送成功(%s)", Describe(order))
                           : Format("撤单请求发送失败(%s)：%s", Describe(order), error));
    return sent;
}

std::optional<CloseLots> OrderOperations::QueryClosableQuantity(const OrderTerms& order) {
    std::string error;
    std::optional<CloseLots> lots = m_desk.QueryCloseLots(order, error);
    if (!lots) AppendTaskMessage(Format("查询可平仓手数失败：%s", error));
    return lots;
}

std::optional<std::string> OrderOperations::QueryOrderStatus(std::string_view exchange, const OrderRef& order) {
    std::string error;
    std::optional<std::string> status = m_desk.QueryOrderStatus(exchange, order, error);
    if (!status) {
        AppendTaskMessage(Format("查询委托单状态失败(交易所=%s, 下单席位=%s, 委托单号=%s): %s", exchange,
                                 order.orderingSeat, order.number, error));
    }
    return status;
}

bool OrderOperations::Confirm(const std::string& question) {
    if (m_desk.Confirm(question)) return true;
    AppendTaskMessage("委托被取消！\t\t");
    return false;
}

void OrderOperations::NoteEvent(std::string_view event, const OrderRef& order) {
    AppendTaskMessage(Format("%s：%s", event, Describe(order)));
}

void OrderOperations::NoteNoLots(const OrderTerms& order) {
    NoteOrder(kOrderFailed, order, "委托数量必须大于零！");
}

void OrderOperations::NoteOrder(std::string_view format, const OrderTerms& order, std::string_view outcome) {
    AppendTaskMessage(Format(format, BuySellText(order.buySell), OpenCloseText(order.openClose), order.quantity,
                             order.price, outcome));
}
