#pragma once

#include "frame/linked_orders/linked_order_task.h"
#include "frame/linked_orders/pending_cancels.h"

// When the closing orders that still wait on the same side are cancelled first.
enum class CloseCancelMode { Never, WhenLotsAreShort, Always };

struct CloseRules {
    CloseCancelMode cancelMode = CloseCancelMode::Never;
    bool splitsCloseToday = false;
    int maxLots = 0;  // for one order; 0 or less for no limit
    OneKeyMode oneKey = OneKeyMode::Off;
    bool confirms = false;
};

// A plain order, and the closing leg of a reverse. An opening order goes out at once; a close first clears the way and
// is then split by what is closable.
//
//     Start -> [WaitingForCancels ->] SplitAndSend -> Done        any state -> Failed
//     Start -> Done (an opening order)
class CloseTask : public LinkedOrderTask {
public:
    // `openingLeg` is that of a reverse: the trader confirms both legs at once.
    CloseTask(LinkedOrder order, CloseRules rules, std::vector<PendingCancel> pendingCloses = {},
              std::optional<OrderTerms> openingLeg = std::nullopt);

    void Step(OrderOperations& operations) override;
    bool MatchPush(const OrderPushRecord& push, OrderOperations&) override {
        return m_cancels.MatchPendingCancel(push);
    }
    TaskProgress Progress() const override { return ProgressOf(m_state); }
    const char* PushLogLine() const override { return "关联下单处理平仓自动撤单"; }

    const CloseRules& Rules() const { return m_rules; }
    // As asked for, even when fewer were closable; 0 when a one-key reverse found nothing to close.
    int Lots() const { return ToInt(m_order.terms.quantity); }
    const std::vector<SentPiece>& SentPieces() const { return m_sent; }

private:
    enum class State { Start, WaitingForCancels, SplitAndSend, Done, Failed };
    using CloseOrderList = std::vector<LinkedOrder>;

    State StartCloseStep(OrderOperations& operations);
    State SendOpeningOrder(OrderOperations& operations);
    State CancelPendingCloses(OrderOperations& operations);
    State WaitCloseCancels(OrderOperations& operations);
    State SendCloseStep(OrderOperations& operations);

    std::optional<CloseOrderList> SplitCloseOrders(OrderOperations& operations);
    std::optional<CloseOrderList> SplitByAge(const CloseLots& held, OrderOperations& operations) const;
    bool ConfirmCloseOrders(const CloseOrderList& orders, OrderOperations& operations) const;
    bool SendCloseOrders(const CloseOrderList& orders, OrderOperations& operations);

    State m_state = State::Start;
    LinkedOrder m_order;
    CloseRules m_rules;
    PendingCancelList m_cancels;
    std::optional<OrderTerms> m_openingLeg;
    std::vector<SentPiece> m_sent;
};
