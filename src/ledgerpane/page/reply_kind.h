/*
 * Numbers the requests of this module so that their replies find the right reader. ReplyTo puts
 * the number into the request's reply target, and PageRoutes casts the record's replyKind back to
 * look up the handler.
 */
#pragma once

#include <cstdint>

#include "bus/bus_names.h"
#include "bus/request_command.h"
#include "requests/request_types.h"

// What a request of this module asked, which tells who reads its reply.
enum class ReplyKind : std::uint16_t {
    // The values must differ from one another, as PageRoutes keeps one handler per value. They
    // must also fit 16 unsigned bits: 0xC004 is 49156, too large for a signed 16-bit number.
    Orders = 1,
    Deals = 2,
    PreOrders = 3,
    ProfitLossOrders = 4,
    ConditionOrders = 5,
    ModifyPreOrder = 7,
    CombinationOrders = 17,
    Funds = 0x5001,
    ForecastFunds = 0x5006,
    Positions = 0x6002,
    PlaceStopOrder = 0x6006,
    DeleteStopOrder = 0x6008,
    CombinationPositions = 0x6012,
    SendOrderOnly = 0x7001,  // no page is refreshed after it
    SendOrder = 0x9002,
    CancelOrder = 0x9004,
    CancelOrders = 0x9005,
    SendCombinationOrder = 0x9007,
    CancelCombinationOrder = 0x9014,
    DeleteProfitLossOrder = 0xA004,
    DeleteConditionOrder = 0xA007,
    SetConditionOrderState = 0xA008,
    ActivateConditionOrder = 0xA009,
    DeletePreOrder = 0xB001,
    DeletePreOrders = 0xB002,
    SendPreOrder = 0xB003,
    SendPreOrders = 0xB004,
    WithdrawableFunds = 0xC004,
};

//     QueryOrders(ReplyTo(ReplyKind::Orders), error)
inline ReplyTarget ReplyTo(ReplyKind kind) {
    // kReceiveComData is the command that PageRoutes::Dispatch takes for a reply, before it looks
    // at any other.
    return {kLedgerpane, kReceiveComData, static_cast<std::uint16_t>(kind)};
}
