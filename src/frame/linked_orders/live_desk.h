#pragma once

#include <atomic>

#include "frame/linked_orders/action_queue.h"
#include "frame/linked_orders/list_requery.h"
#include "frame/linked_orders/order_desk.h"

// The desk of the running terminal: the trade connection, the global data, and system boxes for the trader.
class LiveDesk : public OrderDesk {
public:
    explicit LiveDesk(ActionQueue& actions) : m_actions(actions) {}

    // From any thread. No request leaves after this, and a question, also one that is showing, is answered with No.
    void Close();

    std::uint32_t Now() override { return GetTickCount(); }
    SendResult<OrderRef> SendOrder(const LinkedOrder& order, std::string& error) override;
    Outcome CancelOrder(const OrderRef& order, std::string& error) override;
    SendResult<std::string> PlaceProfitLossOrder(const GuardedOrder& order, const ProfitLossLevels& levels,
                                                 std::string& error) override;
    std::optional<CloseLots> QueryCloseLots(const OrderTerms& order, std::string& error) override;
    std::optional<std::string> QueryOrderStatus(std::string_view exchange, const OrderRef& order,
                                                std::string& error) override;
    bool AdjustsCloseQuantity() override;
    std::string CurrencyName(std::string_view contract) override;
    bool Confirm(const std::string& question) override;
    void WriteLog(std::string_view text) override;
    void QueryListsToCheck() override;
    void PostTaskResult(const LinkedOrderSender& sender, LinkedOrderResult result) override;

private:
    bool IsOpen(std::string& error) const;
    // The account window is to list what may have arrived.
    void QueryListsAfter(Outcome outcome, ListsToCheck lists);

    ActionQueue& m_actions;
    std::atomic<bool> m_closed = false;
    std::atomic<DWORD> m_askingThread = 0;
};
