#pragma once

// A row of _TableQueryDeal, of _TableQueryHisDeal and of a deal push. Number and Exchange identify it.
enum class DealCell {
    Exchange = 0,
    ExchangeName = 1,  // "合计" in a total row, which is no deal
    OrderNumber = 2,
    Contract = 3,
    BuySell = 5,
    BuySellText = 6,
    OpenClose = 7,
    OpenCloseText = 8,
    Hedge = 9,
    HedgeText = 10,
    Quantity = 11,
    Price = 12,
    TradingDate = 14,  // YYYYMMDD
    Seat = 15,
    Time = 16,  // HH:MM:SS
    Number = 18,
    TradingCode = 19,
    Currency = 20,  // "1", "2" or "3"; never empty
};
inline constexpr int kDealCellCount = 23;

inline constexpr int kHistoryDealCellCount = kDealCellCount;
