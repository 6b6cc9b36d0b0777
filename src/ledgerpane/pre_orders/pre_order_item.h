#pragma once
// A pre-order as the list shows it, and what may be sent of it.

#include <optional>

#include "ledgerpane/page/order_params.h"

struct PreOrderItem {
    std::string number;
    COrderParams order;
    std::string sentText;

    std::string Description() const;
};

struct PreOrderFault {
    enum class Field { Quantity, Price };

    Field field;
    std::string_view text;
};

// Price 0 makes a market order.
std::optional<PreOrderFault> FaultForSending(const COrderParams& order);
// A pre-order may be kept without lots, and off the tick: it is checked again when it is sent.
std::optional<PreOrderFault> FaultForKeeping(const COrderParams& order);
// The hint for one that is left out when several are sent; empty when it goes with them.
std::string LeftOutHint(const PreOrderItem& item);
