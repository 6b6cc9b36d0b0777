#pragma once

// Cells of the rows that describe orders. A code cell holds the gateway's code ("0", "a"), a ...Text cell its wording.

// A row of _TableQueryOrder, of today's orders and of an order push. Number, Exchange and OrderingSeat identify it.
enum class OrderCell {
    Exchange = 0,
    ExchangeName = 1,
    Number = 2,
    Contract = 3,
    Status = 5,  // one letter; "n", "p" and "a" can be cancelled
    StatusText = 6,
    BuySell = 7,
    BuySellText = 8,
    OpenClose = 9,
    OpenCloseText = 10,
    Hedge = 11,
    HedgeText = 12,
    Quantity = 13,
    Price = 14,
    DealtQuantity = 15,
    DealPrice = 16,          // average of the fills
    RemainingQuantity = 17,  // unfilled, also after a cancel
    OrderTime = 18,          // HH:MM:SS, as are the other times
    TradingCode = 19,
    ExchangeNumber = 21,  // the exchange's own number; empty until the exchange has the order
    ReportTime = 22,
    CancelTime = 25,
    Source = 26,  // "A", "G", "N" or empty
    Seat = 27,
    Message = 29,   // why the exchange refused the order
    Progress = 30,  // rises with every change of state; empty in a row made from the reply to a sent order
    OrderingSeat = 32,
    PriceType = 34,
    TimeCondition = 35,
    StopPrice = 36,
    Remark = 37,
    MinQuantity = 43,  // absent from rows of kShortOrderCellCount cells
};
inline constexpr int kOrderCellCount = 44;
inline constexpr int kShortOrderCellCount = 38;

// The reply to a sent order or pre-order, from field 5. Cells 3 to 28 are those of OrderCell; the others lie elsewhere,
// so a reader rearranges the row before it enters the order table.
enum class SentOrderCell {
    Number = 0,
    Exchange = 1,
    ExchangeName = 2,
    OrderingSeat = 29,
    PriceType = 31,
    TimeCondition = 32,
    StopPrice = 33,
    Remark = 34,
    MinQuantity = 42,
};
inline constexpr int kSentOrderCellCount = 44;

// The reply to a cancel, from field 6.
enum class CancelCell {
    Number = 0,
    Status = 2,
    StatusText = 3,
    RemainingQuantity = 5,
    DealtQuantity = 6,
    DealPrice = 7,
    CancelTime = 8,
    Exchange = 9,
    OrderingSeat = 10,
};
inline constexpr int kCancelCellCount = 12;

// The reply to an order state query, from field 5.
enum class OrderStateCell {
    Status = 0,
    DealtQuantity = 1,
    StatusText = 3,
    RemainingQuantity = 4,
};
inline constexpr int kOrderStateCellCount = 9;
