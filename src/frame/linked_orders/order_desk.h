// Everything that a linked order needs of the world: the clock, the server, the trader and its sender.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "bus/calls/linked_orders.h"
#include "bus/outcome.h"
#include "requests/lots.h"
#include "requests/profit_loss_orders.h"

// Called on the linked-order thread only. A request blocks until its reply is in. One that is refused is not repeated
// either; one of unknown outcome may be working at the exchange, and `error` then ends with the words to check.
class OrderDesk {
public:
    virtual ~OrderDesk() = default;

    // Milliseconds. The count wraps: only differences mean anything.
    virtual std::uint32_t Now() = 0;

    virtual SendResult<OrderRef> SendOrder(const LinkedOrder& order, std::string& error) = 0;
    virtual Outcome CancelOrder(const OrderRef& order, std::string& error) = 0;
    // Gives the number of the profit/loss order.
    virtual SendResult<std::string> PlaceProfitLossOrder(const GuardedOrder& order, const ProfitLossLevels& levels,
                                                         std::string& error) = 0;
    virtual std::optional<CloseLots> QueryCloseLots(const OrderTerms& order, std::string& error) = 0;
    virtual std::optional<std::string> QueryOrderStatus(std::string_view exchange, const OrderRef& order,
                                                        std::string& error) = 0;

    virtual bool AdjustsCloseQuantity() = 0;
    virtual std::string CurrencyName(std::string_view contract) = 0;

    // True when the trader answers Yes.
    virtual bool Confirm(const std::string& question) = 0;
    virtual void WriteLog(std::string_view text) = 0;
    // After a task that may have moved money and cannot say how: the account window is to list what arrived.
    virtual void QueryListsToCheck() = 0;
    virtual void PostTaskResult(const LinkedOrderSender& sender, LinkedOrderResult result) = 0;
};
