// How a quote reads in the two quotation grids.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bus/records/frame_settings.h"
#include "bus/records/quote_record.h"
#include "controls/grid/grid_settings.h"

// The keys of the grid "Quotation_Plainticket".
namespace FuturesKey {
enum {
    Contract,
    Last,
    Bid,
    Ask,
    Change,
    UpperLimit,
    LowerLimit,
    BidVolume,
    AskVolume,
    PreviousClose,
    Open,
    High,
    Low,
    Volume,
    OpenInterest,
    Turnover,
    PreviousSettlement,
    Settlement,
    ChangePercent,
    Name,
    Count
};
}

// The keys of the grid "Quotation_CombineOrder". Bid and ask take in what the legs offer; the "own" ones do not.
namespace CombinationKey {
enum {
    SpreadType,
    Contract,
    Last,
    Bid,
    Ask,
    UpperLimit,
    LowerLimit,
    BidVolume,
    AskVolume,
    OwnBid,
    OwnBidVolume,
    OwnAsk,
    OwnAskVolume,
    Count
};
}

inline constexpr char kNoValue[] = "-";
inline constexpr COLORREF kContractColor = RGB(240, 240, 0);
inline constexpr COLORREF kUnchangedColor = RGB(255, 255, 255);

struct QuoteText {
    std::string text;
    COLORREF color = kGridColor;
};
// One row, by key.
using QuoteTexts = std::vector<QuoteText>;

struct ContractFacts {
    std::string name;
    double priceTick = 1;
    bool isIndex = false;
};
ContractFacts FindContractFacts(std::string_view contract);
bool IsIndexContract(std::string_view contract);

QuoteTexts FuturesTexts(const QuoteRecord& quote, const ContractFacts& facts, const SystemConfigParam& colors);
QuoteTexts CombinationTexts(const QuoteRecord& quote, double priceTick);

// The rows of contracts without a quote.
QuoteTexts UnquotedFuturesTexts(std::string_view contract);
QuoteTexts UnquotedCombinationTexts(std::string_view contract);
