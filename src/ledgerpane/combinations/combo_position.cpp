/*
 * Turns raw combination position records, which carry buy and sell figures side by side, into rows
 * of one direction each. SplitComboPositions has SideOf read a record once per direction and keeps
 * the sides that hold lots. A kept row can then build its own closing order through ClosingOrder.
 */
#include "ledgerpane/combinations/combo_position.h"

#include "bus/codes/trade_codes.h"
#include "bus/text.h"

namespace {

constexpr std::string_view kBuySubtotal = "买小计";
constexpr std::string_view kSellSubtotal = "卖小计";

// An empty buySell is allowed and takes the sell figures, because anything but kBuy counts as not
// buy.
ComboPosition SideOf(const CombinePositionRecord& record, std::string_view buySell) {
    const std::string_view name = TrimText(FieldText(record.name));
    const bool buy = buySell == BuySell::kBuy;
    return {.exchange = FieldText(record.exchange),
            .kind = FieldText(record.kind),
            .code = TrimText(Format("%s %s", FieldText(record.kind), name)),
            .tradingCode = TrimText(FieldText(record.tradingCode)),
            .isSubtotal = name == kBuySubtotal || name == kSellSubtotal,
            .buySell = buySell,
            .lots = buy ? record.buyQuantity : record.sellQuantity,
            .todayLots = buy ? record.todayBuyQuantity : record.todaySellQuantity,
            .price = buy ? record.buyPrice : record.sellPrice,
            .margin = buy ? record.buyMargin : record.sellMargin};
}

}  // namespace

std::optional<OrderTerms> ComboPosition::ClosingOrder(int quantity) const {
    // A subtotal sums up other rows and is no contract of its own, so it can never be closed.
    if (isSubtotal || code.empty() || quantity <= 0) return std::nullopt;
    return OrderTerms{.exchange = exchange,
                      .contract = code,
                      .buySell = OppositeBuySell(buySell),
                      .openClose = OpenClose::kClose,
                      .quantity = std::to_string(quantity),
                      .tradingCode = tradingCode};
}

// A record with 3 lots bought and 2 sold gives a buy row of 3 and a sell row of 2. With nothing
// held on either side it still gives exactly one row, so no record disappears.
std::vector<ComboPosition> SplitComboPositions(std::span<const CombinePositionRecord> records) {
    std::vector<ComboPosition> positions;
    for (const CombinePositionRecord& record : records) {
        const ComboPosition buy = SideOf(record, BuySell::kBuy), sell = SideOf(record, BuySell::kSell);
        if (buy.HoldsLots()) positions.push_back(buy);
        if (sell.HoldsLots()) positions.push_back(sell);
        if (buy.HoldsLots() || sell.HoldsLots()) continue;

        // SideOf reads the sell figures for the empty direction; their lots are not positive here,
        // so HoldsLots stays false for the row.
        if (!buy.isSubtotal) {
            positions.push_back(SideOf(record, {}));
        } else {
            // With no lots to tell the direction, the subtotal's name decides it.
            positions.push_back(TrimText(FieldText(record.name)) == kBuySubtotal ? buy : sell);
        }
    }
    return positions;
}
