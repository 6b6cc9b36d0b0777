#include "frame/linked_orders/win_loss_task.h"

#include "frame/linked_orders/confirmation_texts.h"

WinLossTask::WinLossTask(LinkedOrder opening, ProfitLossLevels levels, bool confirms)
    : m_opening(std::move(opening)), m_levels(std::move(levels)), m_confirms(confirms) {
    m_opening.options.source = OrderSource::kProfitLoss;
}

void WinLossTask::Step(OrderOperations& operations) {
    if (m_progress != TaskProgress::Running) return;
    m_progress = SendBothOrders(operations) ? TaskProgress::Done : TaskProgress::Failed;
}

bool WinLossTask::SendBothOrders(OrderOperations& operations) const {
    const OrderTerms& terms = m_opening.terms;
    if (m_confirms && !operations.Confirm(ProfitLossQuestion(terms, m_levels))) return false;
    // An opening order of unknown outcome gets no guard: it would name an order that may not be.
    const PiecesSent opened = operations.SendOrder(m_opening);
    return opened.IsWhole() && operations.PlaceProfitLossOrder(terms, opened.Last(), m_levels) == Outcome::Sent;
}
