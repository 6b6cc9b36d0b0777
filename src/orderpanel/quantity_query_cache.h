#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "bus/records/order_input_record.h"
#include "requests/lots.h"

// What the account can do on one side of a contract, as the server wrote it.
struct SideQuantities {
    std::string available;  // funds
    std::string openable;
    std::string closable;
    std::string closableToday;
};

SideQuantities QuantitiesOfSide(const BuySellTradeLots& lots, std::string_view buySell);

// A panel's last quantity query and its answer, so that moving from field to field does not ask again.
class CQuantityQueryCache {
public:
    // Whether this order's query has been sent. Its side and quantity do not matter, and its price only to 0.01.
    bool Holds(const OrderInputRecord& order) const { return m_key == KeyOf(order); }
    // Nothing while the reply is on its way.
    const std::optional<BuySellTradeLots>& Answer() const { return m_answer; }

    void Await(const OrderInputRecord& order);
    // Keeps the answer only if it is the awaited one.
    void Store(const BuySellTradeLots& answer);
    void Clear() { *this = {}; }

private:
    struct Key {
        std::string exchange, seat, tradingCode, contract, hedge;
        double price;

        bool operator==(const Key&) const = default;
    };

    static Key KeyOf(const OrderInputRecord& order);

    std::optional<Key> m_key;
    std::optional<BuySellTradeLots> m_answer;
};
