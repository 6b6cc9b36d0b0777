// An order that another program on the desktop hands to the terminal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

struct CommandLineOrder {
    char reserved[652]{};
    char contract[20]{};
    char tradingCode[20]{};
    char buySell[20]{};
    char openClose[20]{};
    char hedge[20]{};
    char price[20]{};
    char quantity[20]{};
    std::int32_t confirmed{};  // not 0: send it at once, without asking; 0: put it into the normal order area
};
static_assert(sizeof(CommandLineOrder) == 796);
static_assert(offsetof(CommandLineOrder, contract) == 652 && offsetof(CommandLineOrder, confirmed) == 792);

// The sender learns nothing of the outcome; the order and any failure are logged.
void TakeCommandLineOrder(std::string_view bytes);
