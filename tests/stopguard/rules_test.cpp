/*
 * Checks the rules for batch, condition, profit and loss and single-leg orders, and the cells of
 * the quote board. The functions under test get small records built in place and answer with a
 * price, a fault text or an empty result, so the tests share no state. Many cases sit right at a
 * bound, where a price or quantity is just accepted or just refused.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "stopguard/batch/batch_rules.h"
#include "stopguard/condition/condition_rules.h"
#include "stopguard/profit_loss/profit_loss_rules.h"
#include "stopguard/quote_board/board_rules.h"
#include "stopguard/single_leg/single_leg_rules.h"
#include "tests/support/fake_bus.h"

namespace {

// "none" means the board has no such cell, as opposed to "-", which is a cell shown without a
// value.
std::string TextAt(const QuoteDisplayRecord& shown, int row, BoardColumn column) {
    const std::vector<BoardCell> cells = shown.Cells(0);
    const auto cell = std::ranges::find(cells, BoardCellId(row, column), &BoardCell::id);
    return cell == cells.end() ? "none" : cell->text;
}

}  // namespace

TEST(BatchRules, APriceKeepsItsDecimalsAndIsNeverZero) {
    const QuoteRecord quote{.lastPrice = 0, .bidPrice = 100.005, .askPrice = 100.01};
    // A sell takes the other side's bid, 100.005; changed to a buy below, it takes the ask,
    // 100.01.
    BatchOrderParams params{.order = {.buySell = "1"}, .price = BatchPrice::OtherSide, .priceTick = 0.005};
    EXPECT_EQ(BatchPriceFromQuote(params, quote), "100.005");
    params.order.buySell = "0";
    // A tick of 1 must not cut the quoted 100.01 down to whole numbers.
    params.priceTick = 1;
    EXPECT_EQ(BatchPriceFromQuote(params, quote), "100.01");
    params.price = BatchPrice::Last;
    // A last price of 0 gives no price at all, not the text "0".
    EXPECT_EQ(BatchPriceFromQuote(params, quote), std::nullopt);
}

// A number that is not whole is refused as the bound it breaks, never read as its whole part.
TEST(BatchRules, NumbersThatAreNotWholeAreRefused) {
    const struct {
        const char *total, *perBatch, *interval, *fault;
    } cases[] = {
        {"10", "3", "", ""},
        {"10", " 3", "0", ""},
        {"2.5", "1", "1", "总手数应大于0!"},
        {"10", "2.5", "1", "每批手数 应不小于1，并且不大于总手数!"},
        {"10", "3", "2.5", "批次间隔 应在介于0～60秒之间!"},
        {"10", "3", "1.", "批次间隔 应在介于0～60秒之间!"},
    };
    for (const auto& c : cases) {
        const BatchOrderParams params{.totalLots = ReadBatchNumber(c.total),
                                      .lotsPerBatch = ReadBatchNumber(c.perBatch),
                                      .intervalSeconds = ReadBatchNumber(c.interval)};
        EXPECT_EQ(FindBatchFault(params), c.fault) << c.total << " / " << c.perBatch << " / " << c.interval;
    }
}

TEST(ConditionRules, ATriggerSurvivesTheWayToTheServerAndBack) {
    for (const bool greaterOrEqual : {false, true}) {
        // 99999 is also the filler for an open upper bound, so a price equal to it must not
        // confuse the direction; that has to be told from the lower bound, which is 0 for a
        // less-or-equal trigger.
        for (const char* price : {"3500", "99999"}) {
            const ConditionTrigger trigger = TriggerOf({"1", "2", greaterOrEqual, price});
            EXPECT_EQ(trigger.lessOrEqualPrice, greaterOrEqual ? "99999" : price);
            EXPECT_EQ(trigger.greaterOrEqualPrice, greaterOrEqual ? price : "0");

            ConditionModifyRecord record;
            // With ".00" appended, "0" comes back as "0.00", so the bounds have to be compared as
            // numbers and not as text.
            CopyText(record.lessOrEqualPrice, trigger.lessOrEqualPrice + ".00");
            CopyText(record.greaterOrEqualPrice, trigger.greaterOrEqualPrice + ".00");
            EXPECT_EQ(ConditionOf(record).greaterOrEqual, greaterOrEqual);
            EXPECT_EQ(ToDouble(ConditionOf(record).price), ToDouble(price));
        }
    }
}

TEST(ProfitLossRules, SpreadsBecomeLevelsAndBack) {
    const FakeBus bus;  // the price functions are linked with it
    using enum LevelSide;
    const OrderTerms sell{.buySell = "1", .price = "3000"};
    // For a sell at 3000 the loss lies above and the profit below: 3000 + 10 = 3010 and 3000 - 20
    // = 2980.
    EXPECT_EQ(LevelOfSpread(10, StopLoss, sell, "0"), "3010");
    EXPECT_EQ(LevelOfSpread(20, TakeProfit, sell, "0"), "2980");
    // With "1" as the last argument the spread is not added to the order price; it is just written
    // without its trailing zero.
    EXPECT_EQ(LevelOfSpread(5.50, StopLoss, sell, "1"), "5.5");
    // Plain double addition of 0.1 and 0.2 would show a long tail of digits.
    EXPECT_EQ(LevelOfSpread(0.2, TakeProfit, {.buySell = "0", .price = "0.1"}, "0"), "0.3");

    WinLossModifyRecord record{.order = {.buySell = "1"}, .priceBase = "0", .takeProfit = "0", .stopLoss = "3010"};
    EXPECT_EQ(SpreadOfLevel(record, StopLoss, 3000), 10);
    // A level of "0" means none is set, which differs from a spread of 0.
    EXPECT_EQ(SpreadOfLevel(record, TakeProfit, 3000), std::nullopt);
    CopyText(record.priceBase, "1");
    // Under base "1" the given 3000 is not used: with an empty basePrice the whole level is
    // returned, and with 3004 the spread is 3010 - 3004 = 6.
    EXPECT_EQ(SpreadOfLevel(record, StopLoss, 3000), 3010);
    CopyText(record.basePrice, "3004");
    EXPECT_EQ(SpreadOfLevel(record, StopLoss, 3000), 6);
}

TEST(SingleLegRules, PricesAreHeldAgainstTheLimitsAndTheTrigger) {
    // The limits are 90 and 110, both allowed: 110 passes and 111 fails, a trigger of 90 passes
    // and 89 fails. For type 5 a buy price of 100 is too low for a trigger of 101 but right for
    // 100; for type 6 a sell price of 101 is too high for 100.
    const struct {
        const char *type, *side, *price, *trigger, *faultStart;
    } cases[] = {
        {"0", "0", "110", "", ""},
        {"0", "0", "111", "", "委托价必须"},
        {"1", "0", "0", "", ""},
        {"3", "0", "0", "", "触发价格不能为空"},
        {"3", "0", "0", "89", "触发价格必须"},
        {"4", "1", "0", "90", ""},
        {"5", "0", "100", "101", "买委托价不得小于"},
        {"5", "0", "100", "100", ""},
        {"6", "1", "101", "100", "卖委托价不得大于"},
        {"6", "1", "0", "100", "委托价必须"},
    };
    for (const auto& [type, side, price, trigger, faultStart] : cases) {
        const std::string_view fault = FindPriceFault({.buySell = side, .price = price},
                                                      {.priceType = type, .stopPrice = trigger}, {90, 110}, true);
        // An empty start needs its own check, since any text starts with an empty one and a fault
        // would slip through.
        EXPECT_TRUE(*faultStart ? fault.starts_with(faultStart) : fault.empty())
            << type << ' ' << price << ' ' << fault;
    }
}

TEST(QuoteBoard, ShowsDashesForWhatIsMissing) {
    using enum BoardColumn;
    QuoteRecord quote{.lastPrice = 3465, .previousSettlement = 3500, .bidPrice = 3464, .bidVolume = 7};
    // 3465 - 3500 is a fall of 35, and 35 / 3500 is 1.00%.
    EXPECT_EQ(TextAt({quote, false}, BoardRow::Last, Volume), "↓35(1.00%)");
    EXPECT_EQ(TextAt({quote, false}, BoardRow::FirstBid, Total), "7");
    EXPECT_EQ(TextAt({quote, false}, BoardRow::FirstBid + 1, Total), "-");
    EXPECT_FALSE(QuoteDisplayRecord(quote, false).ProposalAt(BoardCellId(BoardRow::Last - 1, Price)));
    quote.previousSettlement = 0;
    // Without a previous settlement there is nothing to divide by, so a dash replaces the change.
    EXPECT_EQ(TextAt({quote, false}, BoardRow::Last, Volume), "-");
}

TEST(QuoteBoard, AZeroSpreadIsAPriceAndAnUnquotedSideIsNot) {
    using enum BoardColumn;
    // A spread may really be 0, so a missing price is marked by kNoCombinationPrice instead; the
    // bid row shows "0" and still offers its 4 lots.
    const QuoteDisplayRecord shown(
        {.combinationBidVolume = 4, .combinationBidPrice = 0, .combinationAskPrice = kNoCombinationPrice}, true);
    EXPECT_EQ(TextAt(shown, BoardRow::FirstBid, Price), "0");
    EXPECT_EQ(shown.ProposalAt(BoardCellId(BoardRow::FirstBid, Total)).value().quantity, "4");
    // These rows have no price, so they show a dash and must not offer one for an order either.
    for (const int row : std::initializer_list<int>{BoardRow::Last - 1, BoardRow::Last, BoardRow::FirstBid + 1}) {
        EXPECT_EQ(TextAt(shown, row, Price), "-");
        EXPECT_FALSE(shown.ProposalAt(BoardCellId(row, Price)));
    }
}
