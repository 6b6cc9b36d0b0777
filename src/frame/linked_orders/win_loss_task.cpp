#include "frame/linked_orders/win_loss_task.h"

#include "frame/linked_orders/confirmation_texts.h"

WinLossTask::WinLossTask(LinkedOrder opening, ProfitLossLevels levels, bool confirms)
    : m_opening(std::move(opening)), m_levels(std::move(levels)), m_confirms(confirms) {
    m_opening.options.source = OrderSource::kProfitLoss;
}

void WinLossTask::Step(OrderOperations& operations) {
    if (m_outcome != TaskOutcome::Running) return;
    m_outcome = SendBothOrders(operations) ? TaskOutcome::Done : TaskOutcome::Failed;
}

bool WinLossTask::SendBothOrders(OrderOperations& operations) const {
    const OrderTerms& terms = m_opening.terms;
    if (m_confirms && !operations.Confirm(ProfitLossQuestion(terms, m_levels))) return false;
    const std::optional<OrderRef> opened = operations.SendOrder(m_opening);
    if (!opened) return false;

    std::string error;
    const std::optional<std::string> number =
        operations.Desk().PlaceProfitLossOrder({.number = opened->number,
                                                .exchange = terms.exchange,
                                                .orderingSeat = opened->orderingSeat,
                                                .contract = terms.contract},
                                               m_levels, error);
    operations.AppendTaskMessage(number
                                     ? Format("盈损单发送成功：开仓委托号 = %s，盈损单号 = %s", opened->number, *number)
                                     : Format("盈损单发送失败(开仓委托号 = %s)：%s", opened->number, error));
    return number.has_value();
}
