#pragma once

// A row of _TableQueryMapNo and of _GetJYBMInfo: one trading code of the account at one exchange.
enum class TradingCodeCell {
    Account = 0,
    Exchange = 1,
    Code = 2,
    IsDefault = 3,  // "1" for the exchange's default code
    Seat = 4,
    HedgeType = 5,  // "3" speculation, "1" hedge, "2" arbitrage, empty for all; not the hedge code of an order
};
inline constexpr int kTradingCodeCellCount = 6;
