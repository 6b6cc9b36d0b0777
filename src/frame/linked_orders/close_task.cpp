#include "frame/linked_orders/close_task.h"

#include "bus/codes/code_texts.h"
#include "frame/linked_orders/confirmation_texts.h"

CloseTask::CloseTask(LinkedOrder order, CloseRules rules, std::vector<PendingCancel> pendingCloses,
                     std::optional<OrderTerms> openingLeg)
    : m_order(std::move(order)),
      m_rules(rules),
      m_cancels(std::move(pendingCloses)),
      m_openingLeg(std::move(openingLeg)) {}

void CloseTask::Step(OrderOperations& operations) {
    if (m_state == State::Start) m_state = StartCloseStep(operations);
    if (m_state == State::WaitingForCancels) m_state = WaitCloseCancels(operations);
    if (m_state == State::SplitAndSend) m_state = SendCloseStep(operations);
}

CloseTask::State CloseTask::StartCloseStep(OrderOperations& operations) {
    const bool oneKey = m_rules.oneKey != OneKeyMode::Off;
    if (!oneKey && m_order.terms.openClose == OpenClose::kOpen) return SendOpeningOrder(operations);

    const bool canCancel = !m_cancels.Entries().empty();
    if (m_rules.cancelMode == CloseCancelMode::Always && canCancel) return CancelPendingCloses(operations);
    if (m_rules.cancelMode != CloseCancelMode::WhenLotsAreShort) return State::SplitAndSend;

    const std::optional<CloseLots> held = operations.QueryClosableQuantity(m_order.terms);
    if (!held) return State::Failed;
    if (held->closable >= Lots()) return State::SplitAndSend;
    if (canCancel) return CancelPendingCloses(operations);
    if (oneKey) return State::SplitAndSend;
    operations.AppendTaskMessage("可平仓手数小于平仓手数，并且不存在同方向可撤的平仓委托方单！");
    return State::Failed;
}

CloseTask::State CloseTask::SendOpeningOrder(OrderOperations& operations) {
    if (m_rules.confirms) {
        const std::string currency = operations.Desk().CurrencyName(m_order.terms.contract);
        if (!operations.Confirm(OpeningOrderQuestion(m_order.terms, currency))) return State::Failed;
    }
    return operations.SendOrder(m_order, m_rules.maxLots).outcome == Outcome::Sent ? State::Done : State::Failed;
}

// A refused cancel does not stop it: the order may just have filled, and its push or the time-out will tell. A cancel
// of unknown outcome does: the close would rest on it, and the orders after it stay as the trader left them.
CloseTask::State CloseTask::CancelPendingCloses(OrderOperations& operations) {
    for (const PendingCancel& entry : m_cancels.Entries()) {
        if (operations.SendCancel(entry.order) == Outcome::Unknown) return State::Failed;
    }
    m_cancels.StartWaiting(operations);
    return State::WaitingForCancels;
}

CloseTask::State CloseTask::WaitCloseCancels(OrderOperations& operations) {
    if (m_cancels.NoteReports(operations)) return State::SplitAndSend;
    if (!m_cancels.IsOverdue(operations.Desk())) return State::WaitingForCancels;
    return m_cancels.CheckCancelTimeout(operations) ? State::SplitAndSend : State::Failed;
}

CloseTask::State CloseTask::SendCloseStep(OrderOperations& operations) {
    const std::optional<CloseOrderList> orders = SplitCloseOrders(operations);
    const bool sent = orders && ConfirmCloseOrders(*orders, operations) && SendCloseOrders(*orders, operations);
    return sent ? State::Done : State::Failed;
}

// One order for each open/close code. Only a reverse may come out with none.
std::optional<CloseTask::CloseOrderList> CloseTask::SplitCloseOrders(OrderOperations& operations) {
    OrderTerms& terms = m_order.terms;
    const std::optional<CloseLots> held = operations.QueryClosableQuantity(terms);
    if (!held) return std::nullopt;

    if (held->closable > 0) {
        if (m_rules.oneKey != OneKeyMode::Off) terms.openClose = OpenClose::kCloseToday;
    } else if (m_rules.oneKey == OneKeyMode::Order) {
        terms.openClose = OpenClose::kOpen;
    } else if (m_rules.oneKey == OneKeyMode::Reverse) {
        terms.quantity = "0";
    } else {
        operations.AppendTaskMessage(Format("可平仓%s手数为零！", HedgeText(terms.hedge)));
        return std::nullopt;
    }

    if (Lots() <= 0) {
        if (m_openingLeg) return CloseOrderList{};
        operations.NoteNoLots(terms);
        return std::nullopt;
    }
    return terms.openClose == OpenClose::kOpen ? CloseOrderList{m_order} : SplitByAge(*held, operations);
}

std::optional<CloseTask::CloseOrderList> CloseTask::SplitByAge(const CloseLots& held,
                                                               OrderOperations& operations) const {
    if (Lots() > held.closable) {
        if (!operations.Desk().AdjustsCloseQuantity()) {
            operations.AppendTaskMessage("平仓总手数大于可平仓总手数，平仓失败！");
            return std::nullopt;
        }
        operations.AppendTaskMessage(
            Format("平仓总手数大于可平仓总手数，调整平仓总手数：%d -> %d", Lots(), held.closable));
    }
    const bool todayFirst = m_rules.splitsCloseToday || m_order.terms.openClose == OpenClose::kCloseToday;
    CloseOrderList orders;
    for (const OrderPiece& part :
         SplitClose(std::min(Lots(), held.closable), held.closable, todayFirst ? held.closableToday : 0)) {
        orders.push_back(WithLots(m_order, part.lots));
        orders.back().terms.openClose = part.openClose;
    }
    return orders;
}

bool CloseTask::ConfirmCloseOrders(const CloseOrderList& orders, OrderOperations& operations) const {
    if (!m_rules.confirms) return true;
    if (orders.empty()) return operations.Confirm(OrderQuestion(*m_openingLeg));

    std::string question;
    for (const LinkedOrder& order : orders) question += "\n\n" + OrderQuestion(order.terms);
    if (m_openingLeg) question += "\n\n" + OrderQuestion(*m_openingLeg);
    return operations.Confirm(question);
}

// A close that went out in part ends a plain order as sent; a reverse opens only after a whole one.
bool CloseTask::SendCloseOrders(const CloseOrderList& orders, OrderOperations& operations) {
    std::vector<LinkedOrder> pieces;
    for (const LinkedOrder& order : orders) {
        for (const int lots : SplitLots(ToInt(order.terms.quantity), m_rules.maxLots)) {
            pieces.push_back(WithLots(order, lots));
        }
    }
    const PiecesSent sent = operations.SendPieces(pieces, OrderOperations::PieceLines::AsOrders);
    m_sent = sent.sent;
    return m_openingLeg ? sent.IsWhole() : sent.outcome == Outcome::Sent;
}
