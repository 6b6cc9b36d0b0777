#pragma once

// A combination order: from field 6 of the reply to a send or a cancel, from field 5 of a query line, and a push.
// Number, Exchange and OrderingSeat identify it.
enum class CombinationOrderCell {
    Number = 0,  // at most nine characters
    Status = 1,
    Progress = 2,
    ExchangeNumber = 3,  // an integer
    TradingCode = 4,
    Exchange = 5,
    Seat = 6,
    OrderingSeat = 7,
    ForcedClose = 8,
    Operator = 9,
    Product = 10,
    CombinationFlag = 11,
    OrderTime = 12,
    ReportTime = 13,
    CancelTime = 14,
    Remark = 15,
    RemainingQuantity = 16,
    DealtQuantity = 17,
    DealPrice = 18,
    Quantity = 19,
    Price = 20,  // a spread: may be zero or negative
    Kind = 21,   // "SP", "SPD" or "SPC"
    PriceType = 22,
    TimeCondition = 23,
    CombineType = 24,  // "0" combination, "1" swap
    BuySell = 25,
    OpenClose = 26,
    Hedge = 27,
    Leg1 = 28,
    Leg2 = 29,
    Leg3 = 30,
    Leg4 = 31,
};
inline constexpr int kCombinationOrderCellCount = 32;

// A line of the combination position query, from field 4.
enum class CombinationPositionCell {
    Label = 0,  // the exchange's name, or "买小计", "卖小计" or "合计"
    Exchange = 1,
    Kind = 2,
    KindName = 3,
    TradingCode = 4,
    Legs = 5,  // joined by "&"
    BuyQuantity = 6,
    TodayBuyQuantity = 7,
    SellQuantity = 8,
    TodaySellQuantity = 9,
    BuyPrice = 10,
    SellPrice = 11,
    BuyMargin = 12,
    SellMargin = 13,
};
inline constexpr int kCombinationPositionCellCount = 14;

// A line of the combination contract query, from field 4.
enum class CombinationContractCell {
    Exchange = 0,
    Kind = 1,
    KindName = 2,
    Code = 3,  // the kind, a blank and the legs joined by "&"
    Leg1 = 4,
    Leg2 = 5,
    Leg3 = 6,
    Leg4 = 7,
    MaxQuantity = 8,
    PriceTick = 9,
    LegCount = 10,
};
inline constexpr int kCombinationContractCellCount = 11;

// A line of the combination strategy query, from field 4: what an order with the first five cells does in each leg.
// Four legs of kStrategyLegCellCount cells follow one another from FirstLeg.
enum class CombinationStrategyCell {
    Exchange = 0,
    Kind = 1,
    CombineType = 2,
    BuySell = 3,
    OpenClose = 4,
    LegCount = 5,
    FirstLeg = 6,
};
enum class StrategyLegCell {
    BuySell = 0,
    OpenClose = 1,
    Ratio = 2,  // lots of the leg in one lot of the combination
};
inline constexpr int kStrategyLegCellCount = 3;
inline constexpr int kCombinationStrategyCellCount = 18;
