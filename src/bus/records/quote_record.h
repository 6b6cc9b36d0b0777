#pragma once

#include <cstddef>
#include <cstdint>

// In a combination's quote, this price or a higher one means that there is none.
inline constexpr double kNoCombinationPrice = 100000;

inline constexpr int kQuoteLevelCount = 5;

// One level of the order book, as QuoteRecord::Level hands it out.
struct QuoteLevel {
    double bidPrice{};
    std::int32_t bidVolume{};
    double askPrice{};
    std::int32_t askVolume{};
};

// A contract's quote, in the layout that the quotation library shares.
struct QuoteRecord {
    char exchange[2]{};
    char contract[50]{};
    char name[50]{};
    double lastPrice{};
    double turnover{};
    std::int32_t volume{};
    std::int32_t openInterest{};
    double previousClose{};
    double openPrice{};
    double highPrice{};
    double lowPrice{};
    double lowerLimit{};
    double upperLimit{};
    double reserved{};
    double previousSettlement{};  // what the change, and with it the price colour, is measured against
    double settlementPrice{};

    double bidPrice{};
    std::int32_t bidVolume{};
    double askPrice{};
    std::int32_t askVolume{};
    QuoteLevel middleLevels[kQuoteLevelCount - 2]{};
    // The last level is spelled out, because combinationBidVolume lies where a QuoteLevel has its padding.
    double deepestBidPrice{};
    std::int32_t deepestBidVolume{};
    double deepestAskPrice{};
    std::int32_t deepestAskVolume{};

    std::int32_t combinationBidVolume{};
    std::int32_t combinationAskVolume{};
    double combinationBidPrice{};  // this and the next are worked out from the legs by the quotation library
    double combinationAskPrice{};

    // Index 0 is the best bid and ask, kQuoteLevelCount - 1 the deepest.
    QuoteLevel Level(int index) const;
    void SetLevel(int index, const QuoteLevel& level);
};
static_assert(sizeof(QuoteRecord) == 384);
static_assert(offsetof(QuoteRecord, lastPrice) == 104 && offsetof(QuoteRecord, lowerLimit) == 160);
static_assert(offsetof(QuoteRecord, previousSettlement) == 184 && offsetof(QuoteRecord, bidPrice) == 200);
static_assert(offsetof(QuoteRecord, askPrice) == 216 && offsetof(QuoteRecord, middleLevels) == 232);
static_assert(offsetof(QuoteRecord, deepestBidPrice) == 328 && offsetof(QuoteRecord, combinationBidVolume) == 356);
static_assert(offsetof(QuoteRecord, combinationBidPrice) == 368);
