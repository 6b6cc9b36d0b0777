#pragma once

// Lines that describe the exchanges and their seats, each from field 4.

// Exchange details: one line per seat. The flags are "1" or "0".
enum class ExchangeCell {
    Code = 0,  // one character
    Name = 1,
    ShortName = 2,
    Seat = 3,
    IsMainSeat = 4,  // set for one seat of each exchange, which then has a quotation group and a clock
    TakesMarketOrders = 5,
    HasCloseToday = 6,
    HasCombinations = 7,
    IsLinked = 8,  // the broker's link to the exchange is up
};
inline constexpr int kExchangeCellCount = 9;

enum class ExchangeNameCell {
    Code = 0,
    Name = 1,
};
inline constexpr int kExchangeNameCellCount = 2;

// Seat information and the seats' time offsets.
enum class SeatCell {
    Seat = 0,
    Exchange = 1,
    TimeOffset = 2,  // seconds that the exchange's clock is ahead
};
inline constexpr int kSeatCellCount = 3;

// Trade and settlement parameters. The Value of "STATUS" is the seat's market state code.
enum class TradeParamCell {
    Seat = 0,
    Name = 1,
    Value = 2,
};
inline constexpr int kTradeParamCellCount = 4;

// The order types that an exchange takes; every cell is one character.
enum class OrderTypeCell {
    Exchange = 0,
    PriceType = 1,
    TimeCondition = 2,
    ProductKind = 3,  // "0" single contracts, "1" combinations
};
inline constexpr int kOrderTypeCellCount = 4;
