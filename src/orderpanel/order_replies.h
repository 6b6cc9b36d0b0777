// What the modules with order panels make of the replies that they have in common.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "bus/request_record.h"

inline constexpr std::uint16_t kPreOrderReply = 0x3004;

struct PreOrderOutcome {
    bool placed = false;
    std::string text;  // for the trader: the new number, or why there is none
};

PreOrderOutcome ReadPreOrderOutcome(RequestRecord& reply);

// A linked order's result, above all other windows. The caller decides by the settings whether it is wanted.
void ShowOrderResultBox(std::string_view text);
