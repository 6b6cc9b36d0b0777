#pragma once

// A row of _TableQueryTerm: a condition order, identified by its Number.
enum class ConditionCell {
    Number = 0,
    OrderNumber = 1,  // of the order that it sent
    Exchange = 2,
    Seat = 3,
    Contract = 4,
    OrderStatus = 5,  // status letter of the order that it sent
    OpenClose = 6,
    Hedge = 7,
    BuySell = 8,
    Price = 9,
    Quantity = 10,
    PlacedTime = 14,  // HH:MM:SS
    TradingCode = 15,
    State = 18,  // "0" paused, "1" active, "2" triggered, "3" see SendState, "d" deleted
    TriggerTime = 19,
    WatchedPrice = 22,    // "0" last, "1" bid, "2" ask
    LessOrEqual = 23,     // "99999" when the condition is GreaterOrEqual
    GreaterOrEqual = 24,  // "0" when the condition is LessOrEqual
    AlreadyMet = 34,      // "1": not stored, because the condition holds already and the trader must confirm
    SendState = 35,       // its first character counts: '0' unsent, '1' sending, '2' done, '3' timed out, '4' failed...
    TriggerCount = 36,
};
inline constexpr int kConditionCellCount = 37;
