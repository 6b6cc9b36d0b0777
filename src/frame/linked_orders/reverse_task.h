#pragma once

#include "bus/records/order_config_param.h"
#include "frame/linked_orders/close_task.h"

// Closes a position and opens one the other way: at once, or lot by lot as the close fills.
//
//     Closing -> Opening -> [FollowingFills ->] Done        any state -> Failed
class ReverseTask : public LinkedOrderTask {
public:
    ReverseTask(const LinkedOrder& closing, const OpeningLeg& opening, CloseRules rules, ReverseOpenMode openMode,
                std::vector<PendingCancel> pendingCloses = {});

    void Step(OrderOperations& operations) override;
    bool MatchPush(const OrderPushRecord& push, OrderOperations& operations) override;
    // Opens nothing more: what filled while the link was down is not known from pushes, and opening on a later push or
    // query would be an order that comes late and unasked. The trader is told what was opened.
    void OnLinkLost(OrderOperations& operations) override;
    TaskProgress Progress() const override { return ProgressOf(m_state); }
    const char* PushLogLine() const override { return "关联下单处理反手下单"; }

private:
    // FollowingFills has no time-out: a closing order may rest all day. It ends when the trade link is lost.
    enum class State { Closing, Opening, FollowingFills, Done, Failed };

    struct FollowedPiece : SentPiece {
        int filledLots = 0;  // those for which lots have been opened
        bool isFinal = false;
    };

    State StepClosingLeg(OrderOperations& operations);
    State SendReverseOpen(OrderOperations& operations);
    bool MatchReversePush(const OrderPushRecord& push, OrderOperations& operations);
    bool Open(int lots, int maxLots, OrderOperations& operations);
    State StateAfterFills(OrderOperations& operations) const;
    static State GiveUp(OrderOperations& operations);
    int LotsToOpen() const { return ToInt(m_opening.terms.quantity) - m_openedLots; }

    State m_state = State::Closing;
    LinkedOrder m_opening;
    CloseTask m_close;
    ReverseOpenMode m_openMode;
    std::vector<FollowedPiece> m_pieces;
    int m_openedLots = 0;
};
