// The order input alone, with what the practice gateway has no data for: trading codes of one purpose each, and a long
// contract code.
#include "orderpanel/order_panel.h"
#include "orderpanel/controls/object_tips.h"

#include <gtest/gtest.h>

#include "resources/tickets_ids.h"
#include "tests/support/fake_bus.h"
#include "tests/support/windows.h"

namespace {

// Shares its first nine characters with IO2703-C-4000, so a comparison cut short there would take
// the two for one.
constexpr char kLongContract[] = "IO2703-C-3900";

// Replaces the lookups with fixed lists: one contract, and two codes on the same seat, of hedge
// types 1 and 2. As each type has one code, the code that is read back shows which type was
// selected.
class Panel : public CvxOrderPanel {
public:
    explicit Panel(CWnd& parent, OrderWindow window = OrderWindow::Normal) : CvxOrderPanel({window, "_Test", 1}) {
        Create(IDD_PLAIN_AREA, &parent);  // an empty template
        CreateInput();
        CreateDepthQuotation();
        MoveWindow(parent.GetClientRect());
        m_depth.SetVisible(false);
        SetVisible(true);
    }

    std::vector<ContractListRow> GetContractList() override { return {{"J", kLongContract, 1}}; }
    std::vector<TradingCodeRow> GetTradingCodeList(std::string_view) override {
        return {{{"J1", "hedging", "J"}, "1"}, {{"J1", "arbitrage", "J"}, "2"}};
    }
    void OnInputComplete() override {}

    std::string BestAsk() const { return m_depth.GetDlgItemText(IDC_DEPTH_ASK1); }
};

class OrderPanel : public testing::Test {
protected:
    WindowRef Field(int id) { return panel.Input().GetDlgItem(id); }
    std::string OpenClose() { return std::string(FieldText(panel.Input().GetOrderInput().openClose)); }

    // Declared first, so that the bus is there before the panel is built and until after it is
    // destroyed.
    FakeBus bus;
    TestWindow window;
    Panel panel{window};
};

}  // namespace

TEST_F(OrderPanel, AHedgeCodeSelectsItsOwnEntryAndTradingCode) {
    // Fills the panel and reads it back. The record names the code "hedging" every time, but the
    // panel is to heed it only when moreFields puts TradingCode in the mask.
    const auto fill = [&](std::string_view hedge, int moreFields = 0) {
        OrderInputRecord order{.exchange = "J", .seat = "J1", .tradingCode = "hedging"};
        CopyText(order.contract, kLongContract);
        CopyText(order.hedge, hedge);
        order.fieldMask = OrderField::Contract | OrderField::Hedge | moreFields;
        panel.SetOrderInput(order);
        order = panel.Input().GetOrderInput();
        return Format("%s %s", FieldText(order.hedge), FieldText(order.tradingCode));
    };
    // The mask leaves the code out, so the type decides: 2 brings "arbitrage" although the record
    // says "hedging".
    EXPECT_EQ(fill("2"), "2 arbitrage");
    EXPECT_EQ(fill("1"), "1 hedging");
    // Both codes carry a type, so there is no entry for 0, and the panel shows 1.
    EXPECT_EQ(fill("0"), "1 hedging");
    EXPECT_EQ(fill("2", OrderField::TradingCode), "2 hedging");
}

TEST_F(OrderPanel, TheDepthTellsLongContractCodesApart) {
    panel.OnContractChanged("J", kLongContract);
    panel.OnContractChanged(QuoteSource::CurrentContract, {.contract = "IO2703-C-3900", .askPrice = 85});
    // A quote for another contract must be passed over; taken for the same one, it would put 40 in
    // place of 85.
    panel.OnContractChanged(QuoteSource::CurrentContract, {.contract = "IO2703-C-4000", .askPrice = 40});
    EXPECT_EQ(panel.BestAsk(), "85");
}

TEST_F(OrderPanel, AFillOutlastsTheCaretsLeavingTheContractBox) {
    panel.Input().SetFocusFirst();
    ASSERT_TRUE(Field(IDC_ORDER_CONTRACT).ContainsFocus());
    OrderInputRecord order{.openClose = "1", .fieldMask = OrderField::Contract | OrderField::OpenClose};
    // The fill itself moves the focus to the price, so the caret leaves the contract box because
    // of it. What that leaving triggers must not reset the open/close choice just filled in.
    order.focus = OrderFocus::Price;
    CopyText(order.contract, kLongContract);
    panel.SetOrderInput(order);
    ASSERT_TRUE(Field(IDC_ORDER_PRICE).HasFocus());
    EXPECT_EQ(OpenClose(), "1");
}

TEST_F(OrderPanel, ChoosingASwapDoesNotMakeOtherWindowsOrdersHedges) {
    OrderConfigParam settings{};
    bus.On(kGlobalData, "_GetOrderConfigParam", [&](const BusCall& call) {
        *call.ResultAs<OrderConfigParam>() = settings;
        return 1;
    });
    bus.On(kGlobalData, "_SetOrderConfigParam");
    const auto timesStored = [&] { return bus.Calls(kGlobalData, "_SetOrderConfigParam").size(); };

    Panel combination(window, OrderWindow::Combination);
    combination.Input().SetCombinationHedgeList("互换");
    ChooseEntry(combination.Input().GetDlgItem(IDC_ORDER_HEDGE), 1);
    EXPECT_EQ(FieldText(combination.Input().GetOrderInput().hedge), "1");
    // Zero also covers the fixture's normal panel, which is on the same bus.
    EXPECT_EQ(timesStored(), 0u);

    // The same choice in the normal window is stored, which shows that the count above could have
    // risen.
    ChooseEntry(Field(IDC_ORDER_HEDGE), 1);
    EXPECT_EQ(timesStored(), 1u);
}

TEST_F(OrderPanel, OnlyAWholeClickOnItsLabelMakesThePriceFollowTheMarket) {
    const WindowRef label = Field(IDC_ORDER_PRICE_LABEL);
    const CPoint inside(5, 5), outside(5, 200);
    MouseDown(label, inside);
    MoveMouse(label, outside, MK_LBUTTON);
    MouseUp(label, outside);
    EXPECT_FALSE(panel.Input().PriceFollowsMarket());

    MouseDown(label, inside);
    ::ReleaseCapture();  // as when a box opens
    // The release is on the label, but the capture was lost in between, so the press no longer
    // counts.
    MouseUp(label, inside);
    EXPECT_FALSE(panel.Input().PriceFollowsMarket());

    Click(label);
    EXPECT_TRUE(panel.Input().PriceFollowsMarket());
}

TEST(ObjectTips, ShowsBelowItsOwnerAndGoesByItself) {
    TestWindow window;
    CxObjectTips tip;
    ASSERT_TRUE(tip.Create(window, "价格不合法", 50));
    EXPECT_FALSE(tip.IsWindow());  // no pop-up for a note that is never shown

    tip.Show();
    ASSERT_TRUE(tip.IsWindowVisible());
    const CRect owner = window.GetWindowRect();
    EXPECT_EQ(tip.GetWindowRect().TopLeft(), CPoint(owner.CenterPoint().x, owner.bottom));
    EXPECT_TRUE(PumpUntil([&] { return !tip.IsWindowVisible(); }));

    ASSERT_TRUE(tip.DestroyWindow());
    // The first Show made the window; after DestroyWindow it must not make it again.
    tip.Show();
    EXPECT_FALSE(tip.IsWindow());
}
