#include "frame/commands/dispatcher.h"
#include "frame/linked_orders/intake.h"
#include "frame/linked_orders/linked_order_engine.h"

namespace {

int TakeOrderPush(const BusCall& call) {
    enum Item { Number, Seat, OrderingSeat, Status, StatusText, Remaining, ItemCount };
    constexpr std::size_t kLongestItem = 31;
    if (!call.table) return call.Fail("参数表不能为空！");
    if (call.Count() < ItemCount) return 0;

    const auto text = [&](Item item) { return CutText(call.Text(item), kLongestItem); };
    OrderPushRecord push{{text(Number), text(Seat), text(OrderingSeat)}, std::string(text(Status))};
    // An empty quantity must not read as "nothing left", which would pass for a fill.
    if (!TrimText(text(Remaining)).empty()) push.remainingLots = ToInt(text(Remaining));
    theLinkedOrderEngine.PushOrderStatus(std::move(push));
    return 1;
}

int CommitActions(const BusCall&) {
    theLinkedOrderEngine.CommitActions();
    return 1;
}

constexpr FrameCommand kCommands[] = {
    {"_glOrderOnRecvPushData", TakeOrderPush},
    {"_glOrderDoCommit", CommitActions},
    {kLinkedOrderLinkLost,
     [](const BusCall&) {
         theLinkedOrderEngine.OnLinkLost();
         return 1;
     }},
    {"_glOrderCommit", [](const BusCall&) { return 1; }},
    {kRelatedOrderPlain, AddCloseTask},
    {kRelatedOrderProfitLoss, AddWinLossTask},
    {kRelatedOrderReverse, AddReverseTask},
    {kRelatedOrderChangePrice, AddChangePriceTask},
    {kRelatedOrderOpenTrigger, AddOpenTriggerTask},
};

}  // namespace

CommandTable LinkedOrderCommands() {
    return kCommands;
}
