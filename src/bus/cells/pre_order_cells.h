#pragma once

// A row of _TableQueryPreOrder, identified by its Number.
enum class PreOrderCell {
    Number = 0,
    Exchange = 1,
    Seat = 2,
    TradingCode = 3,
    Contract = 4,
    BuySell = 5,
    BuySellText = 6,
    OpenClose = 7,
    OpenCloseText = 8,
    Hedge = 9,
    HedgeText = 10,
    Quantity = 11,
    Price = 12,          // 0 for a market order
    DeliveryMonth = 13,  // YYMM; a server may drop a leading zero
    Currency = 14,       // empty counts as "1"
    Sent = 15,           // "1" once it has become an order
    FrozenMargin = 16,   // an estimate, as is the fee
    FrozenFee = 17,
};
inline constexpr int kPreOrderCellCount = 18;
