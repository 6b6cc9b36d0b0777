/*
 * Checks the pure rules behind the pane: quick-order and liquidation prices, the faults found in
 * typed prices and reverse orders, totals, display texts, the choice of order window and the
 * parsing of order input. Most tests pass plain values straight to one function and compare its
 * result. Those that check a price against the tick take it from the contract table, which the
 * TypedPrices fixture fills on a fake bus. Fault texts are compared in full, so the tests also fix
 * which fault is reported first when several apply.
 */
#include <gtest/gtest.h>

#include "bus/bus_names.h"
#include "bus/cells/contract_cells.h"
#include "bus/records/global_tables.h"
#include "ledgerpane/deals/deal.h"
#include "ledgerpane/funds/fund_table.h"
#include "ledgerpane/orders/change_price_dialog.h"
#include "ledgerpane/page/order_params.h"
#include "ledgerpane/page/order_results.h"
#include "ledgerpane/page/order_window.h"
#include "ledgerpane/positions/position.h"
#include "ledgerpane/positions/reverse_order_dialog.h"
#include "tests/support/fake_bus.h"
#include "tests/support/table_rows.h"

namespace {

Position Held(std::string_view direction) {
    // Two lots at a multiplier of 10 make one point of price worth 20 in funds; the liquidation
    // figures below rest on that.
    return {.id = {.direction = direction}, .lots = 2, .openAverage = 4000, .multiplier = 10, .tick = 0.2};
}

// One contract, "IF", with a tick of 0.2.
struct TypedPrices : testing::Test {
    // The bus member is constructed before this body runs, so the table can be filled through it
    // here.
    TypedPrices() {
        bus.Load("GlobalData.dll");
        FillTable(kContractTable, kContractCellCount, {{{ContractCell::Code, "IF"}, {ContractCell::PriceTick, "0.2"}}});
    }
    FakeBus bus;
};

}  // namespace

TEST(Positions, AQuickOrderGoesBeyondTheQuoteButNotBeyondTheLimits) {
    const Position bought = Held(BuySell::kBuy), sold = Held(BuySell::kSell);
    QuoteRecord quote{.lowerLimit = 3499, .upperLimit = 3501, .bidPrice = 3500, .askPrice = 3500.2};
    // Closing a long sells from the bid: 3500 - 2 * 0.2 = 3499.6. Closing a short buys from the
    // ask: 3500.2 + 0.4 = 3500.6. Nine ticks would reach 3498.2 and 3502.0, so the limits take
    // over.
    EXPECT_EQ(QuickOrderPrice(bought, quote, 2), "3499.6");
    EXPECT_EQ(QuickOrderPrice(sold, quote, 2), "3500.6");
    EXPECT_EQ(QuickOrderPrice(bought, quote, 9), "3499.0");
    EXPECT_EQ(QuickOrderPrice(sold, quote, 9), "3501.0");

    // Limits of zero mean unknown, not a range to clamp into, so 3502.0 now stands.
    quote.lowerLimit = quote.upperLimit = 0;
    EXPECT_EQ(QuickOrderPrice(sold, quote, 9), "3502.0");
    // Without a bid or ask there is nothing to start from, and the limits are not used instead.
    quote = {.lowerLimit = 3499, .upperLimit = 3501};
    EXPECT_EQ(QuickOrderPrice(bought, quote, 2), std::nullopt);
    EXPECT_EQ(QuickOrderPrice(sold, quote, 2), std::nullopt);
}

TEST(Positions, AQuickOrderReadsThePositionAsTheHostsOrderInputHoldsIt) {
    // Joins the terms with single spaces, so a stray blank or tab left in a field would show in
    // the comparison.
    const auto order = [](Position position) -> std::string {
        const std::optional<OrderTerms> terms = QuickOrderAgainst(position, OpenClose::kClose, "3498");
        if (!terms) return "none";
        return Format("%s %s %s %s %s %s %s %s %s", terms->exchange, terms->contract, terms->buySell, terms->openClose,
                      terms->hedge, terms->quantity, terms->price, terms->tradingCode, terms->seat);
    };
    const Position held{.id = {.contract = "rb2705",
                               .direction = BuySell::kBuy,
                               .hedge = Hedge::kHedge,
                               .tradingCode = "81000001",
                               .seat = "S001"},
                        .exchange = "S",
                        .lots = 3};
    // The order takes the side opposite to the position: a bought one gives 1, a sold one 0.
    EXPECT_EQ(order(held), "S rb2705 1 1 1 3 3498 81000001 S001");
    Position other = held;
    other.id.direction = BuySell::kSell;
    other.id.seat = " S001\t";
    other.exchange = "S ";
    EXPECT_EQ(order(other), "S rb2705 0 1 1 3 3498 81000001 S001");

    // What does not fit the order input would be another order.
    other = held;
    // Text that is too long must give no order at all, since a shortened contract or lot count
    // could still look valid.
    other.id.contract = "rb2705rb2705rb2705";
    EXPECT_EQ(order(other), "none");
    other = held;
    other.lots = 123456789;
    EXPECT_EQ(order(other), "none");
}

TEST(Positions, TheFundsAreUsedUpBelowALongAndAboveAShortPosition) {
    // 10000 / (2 * 10) = 500 points, taken from 4000 for a long and added for a short.
    EXPECT_EQ(LiquidationPrice(Held(BuySell::kBuy), 10000), 3500);
    EXPECT_EQ(LiquidationPrice(Held(BuySell::kSell), 10000), 4500);
    // Funds that outlast a fall to zero, or to less than a cent: no price is negative.
    EXPECT_EQ(LiquidationPrice(Held(BuySell::kBuy), 80000), std::nullopt);
    // 79999.95 / 20 = 3999.9975 would leave a price of 0.0025, which counts as none.
    EXPECT_EQ(LiquidationPrice(Held(BuySell::kBuy), 79999.95), std::nullopt);
    EXPECT_EQ(LiquidationPrice(Held(BuySell::kBuy), 1448248.6), std::nullopt);
    // The same funds that give a long no price still give a short one, as a rise has no floor to
    // meet: 4000 + 72412.43.
    EXPECT_EQ(LiquidationPrice(Held(BuySell::kSell), 1448248.6), 4000 + 1448248.6 / 20);
}

TEST_F(TypedPrices, ANewPriceIsANumberOnTheTick) {
    // A trailing point is accepted, while a lone point or the word nan, which a number parser
    // might take, is refused below.
    for (const char* price : {"0", "3500.2", "3500."}) EXPECT_EQ(NewPriceFault("IF", price), "") << price;
    for (const char* price : {"1000000", "-1", "abc", "35x", "nan", "."}) {
        EXPECT_EQ(NewPriceFault("IF", price), "输入价格不合法，请重新输入!") << price;
    }
    EXPECT_EQ(NewPriceFault("IF", ""), "价格不能为空!");
    EXPECT_EQ(NewPriceFault("IF", "3500.3"), "您输入的触发价格不符合最小变动价位!");

    // The day's limits, where they are known, are allowed themselves; 0 is at market.
    const LimitPrices limits{3325, 3675};
    for (const char* price : {"0", "3325", "3675", "3500.2"})
        EXPECT_EQ(NewPriceFault("IF", price, limits), "") << price;
    // 3324.8 and 3675.2 lie on the tick, one step outside the limits, so only the limits can
    // refuse them. 3700.1 breaks both rules, and the tick is reported first.
    for (const char* price : {"3700", "3324.8", "3675.2"}) {
        EXPECT_EQ(NewPriceFault("IF", price, limits), "委托价必须大于等于跌停板价(3325.0)，小于等于涨停板价(3675.0)！")
            << price;
    }
    EXPECT_EQ(NewPriceFault("IF", "3700.1", limits), "您输入的触发价格不符合最小变动价位!");
}

TEST_F(TypedPrices, AReverseNeedsBothLegsComplete) {
    // Rows with several faults fix the order of the checks: closing price, closing lots, opening
    // price, opening lots, and only then the ticks, closing leg first. Lots must be whole and
    // above zero, so 2.5 and 0.5 fail like 0.
    const struct {
        const char *closePrice, *closeLots, *openPrice, *openLots, *fault;
    } cases[] = {
        {"0", "1", "3500.2", "2", ""},
        {"", "0", "", "0", "平仓价格不能为空!"},
        {"1", "0", "", "0", "平仓手数不能为空或零!"},
        {"1", "1", "", "0", "开仓价格不能为空!"},
        {"1", "1", "1", "-1", "开仓手数不能为空或零!"},
        {"1", "2.5", "1", "2", "平仓手数不能为空或零!"},
        {"1", "2", "1", "0.5", "开仓手数不能为空或零!"},
        {"1.1", "1", "1.1", "1", "平仓价格不符合最小变动价位!"},
        {"1", "1", "1.1", "1", "开仓价格不符合最小变动价位!"},
        {"1", "1", "abc", "1", "开仓价格不符合最小变动价位!"},
    };
    for (const auto& legs : cases) {
        const OrderTerms closing{.contract = "IF", .quantity = legs.closeLots, .price = legs.closePrice};
        // The opening leg is given as lots and then price, the reverse of the column order in the
        // table.
        EXPECT_EQ(ReverseFault(closing, {legs.openLots, legs.openPrice}), legs.fault);
    }

    // Where the day's limits are known, both legs keep within them before either is sent; 0 is at market.
    const LimitPrices limits{3325, 3675};
    // Each refused row keeps the other leg within the limits, so the text must name the leg at
    // fault.
    const struct {
        const char *closePrice, *openPrice, *fault;
    } limited[] = {
        {"3675", "3325", ""},
        {"0", "0", ""},
        {"3675.2", "3500", "平仓价格必须大于等于跌停板价(3325.0)，小于等于涨停板价(3675.0)！"},
        {"3500", "3324.8", "开仓价格必须大于等于跌停板价(3325.0)，小于等于涨停板价(3675.0)！"},
    };
    for (const auto& legs : limited) {
        const OrderTerms closing{.contract = "IF", .quantity = "1", .price = legs.closePrice};
        EXPECT_EQ(ReverseFault(closing, {"1", legs.openPrice}, limits), legs.fault) << legs.closePrice;
    }
}

TEST(Deals, EachCurrencyHasItsOwnAmount) {
    const auto deal = [](const char* currency, int lots) {
        return Deal{.kind = {.currency = currency}, .quantity = lots, .price = 100, .multiplier = 10};
    };
    // Amounts are lots * 100 * 10. The third currency adds its 4 lots to the quantity of 7 but
    // nothing to either amount checked here.
    const Deals deals{{0, deal("1", 1)}, {1, deal("2", 2)}, {2, deal("3", 4)}};
    const DealTotals totals = SumDeals(deals);
    EXPECT_EQ(std::tie(totals.quantity, totals.renminbi, totals.usDollars), std::tuple(7, 1000., 2000.));
    EXPECT_EQ(GroupDeals(deals).size(), 3u);
}

TEST(Funds, RiskIsShownInPercentAndInWords) {
    const auto shown = [](const FundEntry& entry, std::string_view text) {
        FundsRow funds;
        CopyText(funds.texts[static_cast<int>(entry.cell)], text);
        return FundValueText(entry, funds);
    };
    // The entry decides both which cell is read and how it is shown, so these indexes depend on
    // the layout of kFundTable.
    EXPECT_EQ(shown(kFundTable[6][1], "0.853"), "85.30%");
    EXPECT_EQ(shown(kFundTable[5][1], "2"), "强平");
    EXPECT_EQ(shown(kFundTable[5][1], ""), "正常");
}

TEST(OrderWindows, AnOpenWindowComesBeforeTheNormalPanel) {
    const auto choice = [](OpenOrderWindow open, bool normalPanelOn, bool profitLossGranted) {
        const OrderWindowChoice chosen = ChooseOrderWindow(open, normalPanelOn, profitLossGranted);
        return std::tuple(std::string_view(chosen.module), chosen.pricedAs, chosen.switchOnNormalPanel);
    };
    using Choice = decltype(choice({}, {}, {}));
    // An open window wins even with the normal panel on. With none open the panel comes next, then
    // the profit and loss window if granted; failing both, the normal panel is chosen and has to
    // be switched on.
    EXPECT_EQ(choice(OpenOrderWindow::Batch, true, true), Choice(kStopguard, OrderWindow::Batch, false));
    EXPECT_EQ(choice(OpenOrderWindow::Combination, true, true), Choice(kStopguard, std::nullopt, false));
    EXPECT_EQ(choice(OpenOrderWindow::None, true, true), Choice(kPlainticket, OrderWindow::Normal, false));
    EXPECT_EQ(choice(OpenOrderWindow::None, false, true), Choice(kStopguard, OrderWindow::ProfitLoss, false));
    EXPECT_EQ(choice(OpenOrderWindow::None, false, false), Choice(kPlainticket, OrderWindow::Normal, true));
}

TEST(OrderResults, TheOrderNumberEndsWithItsLine) {
    // The number stands in the middle line and must stop at its end, without taking in the line
    // that follows.
    LinkedOrderResult result{.outcome = Outcome::Sent,
                             .lines = {"可平=2", "委托单发送成功(买入|开仓|1|3500):委托单号=1001", "完成"}};
    EXPECT_EQ(SentOrderNumber(result), "1001");
    // The lines are unchanged, but an order whose outcome is unknown must not yield a number.
    result.outcome = Outcome::Unknown;
    EXPECT_EQ(SentOrderNumber(result), "");
}

TEST(OrderParams, LongCodesAreReadWhole) {
    HostOrderInput input{.buySell = "卖出", .openClose = "平今", .hedge = 2};
    // Seat, trading code and exchange are separated by bars; the blank before the S must be
    // dropped.
    CopyText(input.codes, "1234567890123456|654321098765432| S|");
    const OrderTerms terms = COrderParams::Parse(input).Terms();
    EXPECT_EQ(Format("%s %s %s", terms.seat, terms.tradingCode, terms.exchange), "1234567890123456 654321098765432 S");
    EXPECT_EQ(terms.buySell + terms.openClose + terms.hedge, "122");
    // A hedge value with no code gives empty text rather than a neighbouring code.
    input.hedge = 3;
    EXPECT_EQ(COrderParams::Parse(input).HedgeCode(), "");
}
