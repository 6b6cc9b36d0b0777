// What the practice gateway has no data for: trading codes of one purpose each, and a long contract code.
#include "orderpanel/order_panel.h"

#include <gtest/gtest.h>

#include "resources/tickets_ids.h"
#include "tests/support/fake_bus.h"
#include "tests/support/windows.h"

namespace {

constexpr char kLongContract[] = "IO2703-C-3900";

class Panel : public CvxOrderPanel {
public:
    explicit Panel(CWnd& parent) : CvxOrderPanel({OrderWindow::Normal, "_Test", 1}) {
        Create(IDD_PLAIN_AREA, &parent);  // an empty template
        CreateInput();
        CreateDepthQuotation();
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
    FakeBus bus;
    TestWindow window;
    Panel panel{window};
};

}  // namespace

TEST_F(OrderPanel, AHedgeCodeSelectsItsOwnEntryAndTradingCode) {
    const auto fill = [&](std::string_view hedge, int moreFields = 0) {
        OrderInputRecord order{.exchange = "J", .seat = "J1", .tradingCode = "hedging"};
        CopyText(order.contract, kLongContract);
        CopyText(order.hedge, hedge);
        order.fieldMask = OrderField::Contract | OrderField::Hedge | moreFields;
        panel.SetOrderInput(order);
        order = panel.Input().GetOrderInput();
        return Format("%s %s", FieldText(order.hedge), FieldText(order.tradingCode));
    };
    EXPECT_EQ(fill("2"), "2 arbitrage");
    EXPECT_EQ(fill("1"), "1 hedging");
    EXPECT_EQ(fill("0"), "1 hedging");
    EXPECT_EQ(fill("2", OrderField::TradingCode), "2 hedging");
}

TEST_F(OrderPanel, TheDepthTellsLongContractCodesApart) {
    panel.OnContractChanged("J", kLongContract);
    panel.OnContractChanged(QuoteSource::CurrentContract, {.contract = "IO2703-C-3900", .askPrice = 85});
    panel.OnContractChanged(QuoteSource::CurrentContract, {.contract = "IO2703-C-4000", .askPrice = 40});
    EXPECT_EQ(panel.BestAsk(), "85");
}
