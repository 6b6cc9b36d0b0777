#include "bus/records/quote_record.h"

QuoteLevel QuoteRecord::Level(int index) const {
    if (index < 0 || index >= kQuoteLevelCount) return {};
    if (index == 0) return {bidPrice, bidVolume, askPrice, askVolume};
    if (index == kQuoteLevelCount - 1) return {deepestBidPrice, deepestBidVolume, deepestAskPrice, deepestAskVolume};
    return middleLevels[index - 1];
}

void QuoteRecord::SetLevel(int index, const QuoteLevel& level) {
    if (index == 0) {
        bidPrice = level.bidPrice;
        bidVolume = level.bidVolume;
        askPrice = level.askPrice;
        askVolume = level.askVolume;
    } else if (index == kQuoteLevelCount - 1) {
        deepestBidPrice = level.bidPrice;
        deepestBidVolume = level.bidVolume;
        deepestAskPrice = level.askPrice;
        deepestAskVolume = level.askVolume;
    } else if (index > 0 && index < kQuoteLevelCount) {
        middleLevels[index - 1] = level;
    }
}
