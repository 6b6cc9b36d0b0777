#pragma once

// A row of _TableQueryZSZYD: a stop-loss and take-profit order, identified by its Number. The cells from Exchange to
// Price describe the opening order, or the position, that it guards.
enum class ProfitLossCell {
    Number = 0,
    OpenOrderNumber = 4,  // "-1" when it was placed on a position
    StopLoss = 5,         // a spread while PriceBase is "1" and BasePrice is empty, else a price; so is TakeProfit
    TakeProfit = 6,
    CloseMethod = 9,  // "0" market, "1" bid or ask with CloseOffset, "2" last price with CloseOffset
    CloseOffset = 10,
    State =
        15,  // "0" waiting, "2" conditions placed, "1" stop-loss sent, "4" take-profit sent, "3" failed, "d" deleted
    ConditionNumbers = 16,  // "zs:N" for the stop-loss and "zy:N" for the take-profit condition order
    Exchange = 18,
    Seat = 19,
    TradingCode = 20,
    Contract = 21,
    BuySell = 22,
    OpenClose = 23,
    Hedge = 24,
    Quantity = 25,
    Price = 26,
    PriceBase = 27,  // "1" spreads from the deal price, "0" absolute prices
    OrderingSeat = 28,
    TriggerPriceType = 29,  // "0" last price, "1" bid or ask
    TriggerCount = 30,
    TrailingStop = 31,
    BasePrice = 32,  // the opening order's deal price; empty until it is filled
};
inline constexpr int kProfitLossCellCount = 33;
