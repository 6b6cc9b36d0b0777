#pragma once

#include <optional>

#include "bus/records/order_config_param.h"

struct OneKeyPress {
    char character = 0;
    bool reverse = false;  // the reverse modifier was held

    bool operator==(const OneKeyPress&) const = default;
};

// Nothing unless the key is a digit or on the numeric pad, and is one of the trader's one-key order keys.
std::optional<OneKeyPress> MatchOneKeyOrderKey(unsigned virtualKey, std::optional<ReverseModifier> held,
                                               const OrderConfigParam& settings);
