#include "frame/linked_orders/change_price_task.h"

#include <algorithm>

#include "bus/codes/code_texts.h"
#include "frame/linked_orders/confirmation_texts.h"

namespace {

std::string Describe(const OrderTerms& order) {
    return Format("%s%s，%s手，%s元", BuySellText(order.buySell), OpenCloseText(order.openClose), order.quantity,
                  order.price);
}

void NoteFailure(const OrderTerms& order, OrderOperations& operations) {
    operations.AppendTaskMessage(Format("改价单发送失败：%s", Describe(order)));
}

}  // namespace

ChangePriceTask::ChangePriceTask(PendingCancel old, LinkedOrder replacement, int maxLots, bool confirms)
    : m_cancel({std::move(old)}), m_replacement(std::move(replacement)), m_maxLots(maxLots), m_confirms(confirms) {}

void ChangePriceTask::Step(OrderOperations& operations) {
    if (m_state == State::Start) m_state = StartChangePrice(operations);
    if (m_state == State::WaitingForCancel) m_state = WaitChangePriceCancel(operations);
    if (m_state == State::Resend) m_state = SendChangedOrder(operations);
}

ChangePriceTask::State ChangePriceTask::StartChangePrice(OrderOperations& operations) {
    // Once the cancel is out the old order is gone whatever the trader answers, so the question comes before it.
    if (m_confirms && !operations.Confirm(OrderQuestion(m_replacement.terms))) return State::Failed;
    // A cancel of unknown outcome may have left the order working: a new one could trade twice.
    if (operations.SendCancel(Old().order) != Outcome::Sent) return State::Failed;
    m_cancel.StartWaiting(operations);
    return State::WaitingForCancel;
}

ChangePriceTask::State ChangePriceTask::WaitChangePriceCancel(OrderOperations& operations) {
    if (Old().IsGone()) {
        const bool filled = Old().status == OrderStatus::kFilled;
        operations.NoteEvent(filled ? kFilledEvent : kCancelledEvent, Old().order);
        return filled ? State::Failed : State::Resend;
    }
    if (!m_cancel.IsOverdue(operations.Desk())) return State::WaitingForCancel;
    return m_cancel.CheckCancelTimeout(operations) ? State::Resend : State::Failed;
}

ChangePriceTask::State ChangePriceTask::SendChangedOrder(OrderOperations& operations) {
    OrderTerms& terms = m_replacement.terms;
    if (Old().status == OrderStatus::kPartFilledCancelled) {
        // Lots that filled before the cancel took hold must not trade twice.
        const int lots = std::min(ToInt(terms.quantity), Old().remainingLots.value_or(0));
        terms.quantity = std::to_string(lots);
        if (lots <= 0) {
            NoteFailure(terms, operations);
            return State::Failed;
        }
    }
    const PiecesSent sent = operations.SendOrder(m_replacement, m_maxLots);
    // The trader must not take the old order for still working, nor order again while any of the new one may be.
    switch (sent.outcome) {
        case Outcome::Sent:
            if (!sent.IsWhole()) {
                operations.AppendTaskMessage(Format("原委托单%s已撤单，新价格的委托只发出%d手，另%d手没有发出。",
                                                    Old().order.number, sent.LotsSent(), sent.lotsNotSent));
                return State::Done;
            }
            operations.AppendTaskMessage(
                Format("改价单发送成功：%s(委托号 = %s)", Describe(terms), sent.Last().number));
            return State::Done;
        case Outcome::Refused:
            NoteFailure(terms, operations);
            operations.AppendTaskMessage(Format("原委托单%s已撤单，新价格的委托被拒绝：%s，请重新下单！",
                                                Old().order.number, operations.LastFailure()));
            return State::Failed;
        case Outcome::Unknown:
            operations.AppendTaskMessage(Format("原委托单%s已撤单，新价格的委托(%s)发送结果未知：%s",
                                                Old().order.number, Describe(terms), operations.LastFailure()));
            return State::Failed;
    }
    return State::Failed;
}
