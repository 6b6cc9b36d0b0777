#pragma once

// Replies to the queries for tradable lots. "Buy" and "sell" are the order's side: a buy closes a sell position. A
// ClosableToday figure is part of its Closable figure. Available is the account's available funds.

// Openable lots, from field 5.
enum class OpenLotsCell {
    Openable = 0,  // for the side that was asked for
    Available = 1,
    BuyOpenable = 2,
    SellOpenable = 3,
};
inline constexpr int kOpenLotsCellCount = 4;

// Closable lots of both sides, from field 5.
enum class BuySellCloseLotsCell {
    TradingCode = 1,
    Seat = 2,
    Contract = 3,
    BuyClosable = 4,
    BuyClosableToday = 5,
    SellClosable = 6,
    SellClosableToday = 7,
    Available = 8,
};
inline constexpr int kBuySellCloseLotsCellCount = 9;

// Closable lots of one side: the one data line, from field 4.
enum class CloseLotsCell {
    Seat = 0,
    TradingCode = 1,
    Available = 2,
    Closable = 3,
    ClosableToday = 4,
    Exchange = 5,
};
inline constexpr int kCloseLotsCellCount = 6;

// Lots of a combination, from field 5.
enum class CombinationLotsCell {
    Openable = 3,
    Closable = 4,
    Available = 5,
};
inline constexpr int kCombinationLotsCellCount = 6;
