// After an order or a cancel of unknown outcome the account window queries its lists again, so that an order which
// reached the gateway is listed and the trader can see what became of it. On the host's thread.
#pragma once

#include <optional>

#include "bus/calls/ledgerpane_calls.h"

class ListRequery {
public:
    // At once while the trade link is up; otherwise as soon as it is back. The hint bar says which.
    // The linked-order service asks for the trading lists, with the profit/loss orders when one of them is in doubt.
    void Ask(ListsToCheck lists);
    // The frame's watch of the gateways has seen the trade link come up.
    void OnTradeLinkUp();

private:
    std::optional<ListsToCheck> m_waiting;  // asked for while the link was down
};

extern ListRequery theListRequery;
