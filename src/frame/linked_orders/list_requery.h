// After an order or a cancel of unknown outcome the account window queries its lists again, so that an order which
// reached the gateway is listed and the trader can see what became of it. On the host's thread.
#pragma once

#include <optional>

// Orders, deals and positions are queried always; the profit/loss orders too when one of them is in doubt.
enum class AccountLists { Trading, WithProfitLossOrders };

class ListRequery {
public:
    // At once while the trade link is up; otherwise as soon as it is back. The hint bar says which.
    void Ask(AccountLists lists);
    // The frame's watch of the gateways has seen the trade link come up.
    void OnTradeLinkUp();

private:
    static void Query(AccountLists lists);

    std::optional<AccountLists> m_waiting;  // asked for while the link was down
};

extern ListRequery theListRequery;
