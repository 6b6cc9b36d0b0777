/*
 * Runs a reverse order as a small state machine: the closing leg first, then the opening leg. The
 * opening goes out in one go, or in parts sized by what the closing pieces have filled. Step
 * drives the first two states; after that only pushes move the task on, through MatchReversePush.
 * The lots opened so far are kept in one count, which bounds every further opening.
 */
#include "frame/linked_orders/reverse_task.h"

#include <algorithm>

namespace {

// Buying closes a short position and opens a long one, so both legs have the same buy/sell.
LinkedOrder OpeningOrderOf(LinkedOrder order, const OpeningLeg& leg) {
    order.terms.openClose = OpenClose::kOpen;
    order.terms.quantity = leg.quantity;
    order.terms.price = leg.price;
    order.options.priceType = leg.priceType;
    order.options.timeCondition = leg.timeCondition;
    return order;
}

}  // namespace

ReverseTask::ReverseTask(const LinkedOrder& closing, const OpeningLeg& opening, CloseRules rules,
                         ReverseOpenMode openMode, std::vector<PendingCancel> pendingCloses)
    : m_opening(OpeningOrderOf(closing, opening)),
      m_close(closing, rules, std::move(pendingCloses), m_opening.terms),
      m_openMode(openMode) {}

void ReverseTask::Step(OrderOperations& operations) {
    if (m_state == State::Closing) m_state = StepClosingLeg(operations);
    // Not an else: a close that ends in this step is followed by the opening in the same step.
    if (m_state == State::Opening) m_state = SendReverseOpen(operations);
}

bool ReverseTask::MatchPush(const OrderPushRecord& push, OrderOperations& operations) {
    if (m_state == State::Closing) return m_close.MatchPush(push, operations);
    return m_state == State::FollowingFills && MatchReversePush(push, operations);
}

void ReverseTask::OnLinkLost(OrderOperations& operations) {
    // A task still in its closing leg is left to go on.
    if (m_state != State::FollowingFills) return;
    operations.AppendTaskMessage(Format("交易连接中断，反手开仓不再跟随平仓成交：已开仓%d手，未开仓%d手，请核对持仓！",
                                        m_openedLots, LotsToOpen()));
    m_state = State::Failed;
}

ReverseTask::State ReverseTask::StepClosingLeg(OrderOperations& operations) {
    m_close.Step(operations);
    if (m_close.Progress() == TaskProgress::Running) return State::Closing;
    return m_close.Progress() == TaskProgress::Done ? State::Opening : State::Failed;
}

ReverseTask::State ReverseTask::SendReverseOpen(OrderOperations& operations) {
    const CloseRules& rules = m_close.Rules();
    // Lots to open that no closing fill will ever release: opening 8 against a close of 5 leaves
    // 3.
    const int beyondClose = LotsToOpen() - std::max(m_close.Lots(), 0);
    const bool allAtOnce = m_openMode == ReverseOpenMode::AllAtOnce || m_close.Lots() <= 0 ||
                           (rules.oneKey == OneKeyMode::Reverse && beyondClose > 0);
    if (allAtOnce) {
        const PiecesSent opened = operations.SendOrder(m_opening, rules.maxLots);
        m_openedLots = opened.LotsSent();
        // Done even when only some pieces went out; the operations' first line then tells what is
        // missing.
        return opened.outcome == Outcome::Sent ? State::Done : State::Failed;
    }

    // These go out now, and the closing pieces are followed only if all of them were sent.
    if (beyondClose > 0 && !Open(beyondClose, rules.maxLots, operations)) return State::Failed;
    for (const SentPiece& piece : m_close.SentPieces()) m_pieces.push_back({piece});
    return StateAfterFills(operations);
}

// A push tells how much has filled in all, so a doubled or late one brings nothing new.
bool ReverseTask::MatchReversePush(const OrderPushRecord& push, OrderOperations& operations) {
    const auto piece = std::ranges::find(m_pieces, push.order, &FollowedPiece::order);
    if (piece == m_pieces.end()) return false;

    // Without a count, a filled status means nothing remains, and another status is read as
    // nothing filled.
    const int remaining = push.remainingLots.value_or(push.status == OrderStatus::kFilled ? 0 : piece->lots);
    // For a piece of 10 with 4 already followed, a push with 3 remaining gives 10 - 3 - 4 = 3 new
    // lots. A late one with 8 remaining gives -2 and opens nothing.
    const int newLots = piece->lots - std::clamp(remaining, 0, piece->lots) - piece->filledLots;
    if (newLots <= 0) {
        // A withdrawal without new fills ends the task, yet the push is still returned as not
        // taken.
        if (IsWithdrawn(push.status)) m_state = GiveUp(operations);
        return false;
    }
    piece->filledLots += newLots;
    piece->isFinal = piece->isFinal || piece->filledLots == piece->lots || IsFinalStatus(push.status);
    // Capped so that fills beyond the wanted quantity open nothing extra. The 0 sends these lots
    // as one order.
    const bool opened = Open(std::min(newLots, LotsToOpen()), 0, operations);
    m_state = opened ? StateAfterFills(operations) : State::Failed;
    return true;
}

// More follows on the fills only after an opening that went out whole.
bool ReverseTask::Open(int lots, int maxLots, OrderOperations& operations) {
    const PiecesSent opened = operations.SendOrder(WithLots(m_opening, lots), maxLots);
    // Added before the check, so lots of a partly sent opening count too.
    m_openedLots += opened.LotsSent();
    return opened.IsWhole();
}

ReverseTask::State ReverseTask::StateAfterFills(OrderOperations& operations) const {
    if (LotsToOpen() <= 0) return State::Done;
    // A piece that can still fill keeps the task waiting, even if another has ended short.
    if (!std::ranges::all_of(m_pieces, &FollowedPiece::isFinal)) return State::FollowingFills;
    // Lots are left to open although all has filled when the close was cut down to what was closable.
    const auto isFilled = [](const FollowedPiece& piece) { return piece.filledLots == piece.lots; };
    // If pieces of 5 and 5 end with 5 and 3 filled, the missing 2 will not come and the task
    // fails.
    return std::ranges::all_of(m_pieces, isFilled) ? State::Done : GiveUp(operations);
}

ReverseTask::State ReverseTask::GiveUp(OrderOperations& operations) {
    operations.AppendTaskMessage("委托被撤消，或错误委托！");
    return State::Failed;
}
