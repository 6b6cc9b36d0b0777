#pragma once

// A quotation: the reply to a quote query, from field 5, and a quote push.
enum class QuoteCell {
    Exchange = 0,
    Contract = 2,
    Name = 3,
    PreviousClose = 4,
    Open = 5,
    High = 6,
    Low = 7,
    Last = 8,
    Volume = 9,
    Turnover = 10,
    BidPrice = 12,
    AskPrice = 13,
    BidVolume = 14,  // may be followed by a comma and the implied volume; so may AskVolume
    AskVolume = 15,
    UpperLimit = 16,
    LowerLimit = 17,
    PreviousSettlement = 18,
    Settlement = 19,
    OpenInterest = 22,

    // Levels 2 to 5 of each side are four pairs of volume and price. The gateway sends layout 2.
    Layout2Bids = 24,
    Layout2Asks = 32,
    Layout1HasDepth = 31,  // a nonzero integer when the two below are filled
    Layout1Bids = 32,
    Layout1Asks = 40,
};
inline constexpr int kQuoteCellCount = 48;
inline constexpr int kLayout2QuoteCellCount = 40;
