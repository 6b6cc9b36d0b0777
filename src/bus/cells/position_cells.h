#pragma once

// A row of _TableQueryPosition: one side of one contract. Contract, TradingCode and Direction identify it; a subtotal
// row has no contract and no trading code and is identified by its Label.
enum class PositionCell {
    Exchange = 0,
    Label = 1,  // the exchange's name, or "买小计", "卖小计" or "合计"
    Contract = 2,
    Hedge = 3,
    BuyQuantity = 4,
    BuyPrice = 5,
    SellQuantity = 6,
    SellPrice = 7,
    LastPrice = 10,
    HedgeText = 11,
    TradingCode = 13,
    TodayBuyQuantity = 17,   // part of BuyQuantity
    TodaySellQuantity = 18,  // part of SellQuantity
    OpenAverage = 19,        // of the prices at which the lots were opened
    HoldAverage = 20,        // the same, but older lots count at the previous settlement price
    Direction = 21,          // "0" buy, "1" sell
    Seat = 23,
};
inline constexpr int kPositionCellCount = 24;
