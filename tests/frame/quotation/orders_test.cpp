#include "bus/calls/linked_orders.h"
#include "tests/frame/quotation/panel_fixture.h"

using testing::ElementsAre;

class PanelOrders : public PanelTest {
protected:
    // One tick over the quote, and ten in the condition window.
    PanelOrders() {
        Open();
        ChangeOrderConfigParam([](OrderConfigParam& settings) {
            settings.fixedPriceTicks = 1;
            settings.followPriceTicks = 10;
            settings.FollowPrice(OrderWindow::Condition) = 1;
            settings.oneKeyOrders[OneKey::BuyAboveAsk] = {2, 3, '1'};
            settings.cancelAllKey = '.';
        });
    }

    Items DoubleClickCell(GroupGrid& grid, int row, int key) {
        DoubleClick(grid, At(grid, row, key));
        return Sent();
    }
    Items PressEnter(GroupGrid& grid, int row) {
        grid.SetCursorRow(row);
        grid.SetFocus();
        PressKey(VK_RETURN);
        return Sent();
    }
    Items Choose(GroupGrid& grid, int row, std::string_view entry) {
        grid.SetCursorRow(row);
        ChooseFromMenu(grid, entry);
        return Sent();
    }
};

TEST_F(PanelOrders, AFuturesRowFillsTheWindowThatIsInUse) {
    GroupGrid& grid = Futures();
    EXPECT_THAT(DoubleClickCell(grid, 1, FuturesKey::Bid), ElementsAre("_Plainticket a|1|3395|253"));
    EXPECT_THAT(DoubleClickCell(grid, 1, FuturesKey::Ask), ElementsAre("_Plainticket a|0|3505|253"));
    EXPECT_THAT(DoubleClickCell(grid, 2, FuturesKey::Name), ElementsAre("_Plainticket b|0|3400.2|253"));
    EXPECT_THAT(DoubleClickCell(grid, 3, FuturesKey::Last), ElementsAre());
    EXPECT_THAT(PressEnter(grid, 1), ElementsAre("_Plainticket a|0|3505|253"));
    Quote("a", 3450, 0, 3500);
    Dispatch();
    EXPECT_THAT(DoubleClickCell(grid, 1, FuturesKey::Bid), ElementsAre("_Plainticket a|1||253"));

    SetOpenWindow(OpenOrderWindow::Condition);
    EXPECT_THAT(PressEnter(grid, 1), ElementsAre("_Stopguard a|0|3520|253")) << "ten ticks, up to the limit";
    SetOpenWindow(OpenOrderWindow::Combination);
    EXPECT_THAT(PressEnter(grid, 1), ElementsAre("_Stopguard a|0|3500|253"));
    SetOpenWindow(OpenOrderWindow::None);
    bus.On(kFrameWindow, "_GetInbuiltOrderState", 0);
    EXPECT_THAT(PressEnter(grid, 1), ElementsAre("_Stopguard a|0|3505|253"));
    const RowChain reply = RowOf(kLoginCellCount, {{LoginCell::MenuItems, "16,"}});
    SetLoginInfo({.reply = reply.First()});
    EXPECT_THAT(PressEnter(grid, 1), ElementsAre("_SetFramePlainticketCheckState 1", "_Plainticket a|0|3505|253"));
}

TEST_F(PanelOrders, TheMenuOpensTheSpecialOrderWindows) {
    GroupGrid& grid = Futures();
    EXPECT_THAT(Choose(grid, 1, "下盈损单"), ElementsAre("_SelectOrderItem _YSOrder", "_Stopguard a|0|3505|245"));
    EXPECT_THAT(Choose(grid, 2, "下交易所单腿"),
                ElementsAre("_SelectOrderItem _SingleOrder", "_Stopguard b|0|3402.2|245"));
    EXPECT_THAT(Choose(grid, -1, "下条件单"), ElementsAre("_SelectOrderItem _TJOrder", "_Stopguard |||0"));
    EXPECT_THAT(Choose(grid, 3, "下条件单"), ElementsAre());
}

TEST_F(PanelOrders, TheFirstRowDropsItsPricesWithItsContract) {
    SetCurrentContract(false, "D", "a");
    Dispatch();
    DoubleClickCell(Futures(), 2, FuturesKey::Last);
    EXPECT_THAT(PressEnter(Futures(), 0), ElementsAre("_Plainticket b|0||253"));
}

TEST_F(PanelOrders, ACombinationGoesToItsOwnWindow) {
    ClickViewTab(IDC_COMBINATION_TAB);
    GroupGrid& grid = Combinations();
    Quote("b", 3400, 3399.5, 3410);
    Dispatch();
    EXPECT_THAT(DoubleClickCell(grid, 1, CombinationKey::Bid),
                ElementsAre("_SelectOrderItem _CombineOrder", "_Stopguard SP a&b|1|-10.5|253"));
    SetOpenWindow(OpenOrderWindow::Combination);
    EXPECT_THAT(DoubleClickCell(grid, 1, CombinationKey::Last), ElementsAre("_Stopguard SP a&b|0||253"));
    EXPECT_THAT(PressEnter(grid, 1), ElementsAre("_Stopguard SP a&b|0|101.00|253")) << "no limit, no cap";

    ChangeOrderConfigParam([](OrderConfigParam& settings) { settings.FollowPrice(OrderWindow::Combination) = 1; });
    EXPECT_THAT(PressEnter(grid, 1), ElementsAre("_Stopguard SP a&b|0|100.5|253"));
    EXPECT_THAT(Choose(grid, 1, "下交易所组合单"), testing::Contains("_Stopguard SP a&b|0|101.00|245"));
    Quote("a", 3450, 3400, 0);
    Dispatch();
    EXPECT_THAT(PressEnter(grid, 1), ElementsAre("_Stopguard SP a&b|0||253"));
    EXPECT_THAT(Choose(grid, 1, "下交易所组合单"), testing::Contains("_Stopguard SP a&b|0||245"));
}

TEST_F(PanelOrders, OneKeyHandsItsOrderToTheLinkedOrderService) {
    bus.On(kFrameWindow, kRelatedOrderPlain, 1);
    bus.On(kLedgerpane, "__DelAllOrder", 1);
    EXPECT_TRUE(panel.OneKeyOrder('.', false));
    EXPECT_FALSE(panel.OneKeyOrder('1', false));
    EXPECT_THAT(Sent(), ElementsAre("_SetHintText 一键下单：请选择有效行情下单！"));

    Futures().SetCursorRow(1);
    Futures().SetColumnHidden(Futures().GetColumnIndex(FuturesKey::Ask), true);
    EXPECT_TRUE(panel.OneKeyOrder('1', false));
    EXPECT_THAT(Sent(), ElementsAre("_Plainticket a|0|3510.00|253"));
    EXPECT_THAT(bus.Calls(kFrameWindow, kRelatedOrderPlain),
                ElementsAre(Items{"_Plainticket", "_RelatedOrder_Plainticket", "36866", "D", "a", "0", "", "0", "3",
                                  "3510.00", "82", "D001", "0", "0", "", "1"}));
    EXPECT_FALSE(panel.OneKeyOrder('1', true)) << "the service refuses it";
    EXPECT_THAT(bus.Calls(kFrameWindow, kRelatedOrderReverse), ElementsAre(Items{"_Ledgerpane",
                                                                                 "_RelatedOrder_ReverseOrder",
                                                                                 "36866",
                                                                                 "D",
                                                                                 "a",
                                                                                 "0",
                                                                                 "",
                                                                                 "0",
                                                                                 "3",
                                                                                 "3510.00",
                                                                                 "82",
                                                                                 "D001",
                                                                                 "0",
                                                                                 "0",
                                                                                 "",
                                                                                 "3",
                                                                                 "3510.00",
                                                                                 "0",
                                                                                 "0",
                                                                                 "2"}));
    Futures().SetColumnHidden(Futures().GetColumnIndex(FuturesKey::Ask), false);  // the layout is saved
}

TEST_F(PanelOrders, OneKeyOnARowOutOfViewTakesTheLatestQuote) {
    ClickGroupTab(1);
    Futures().SetCursorRow(20);
    Quote("b", 3450, 3449.8, 3450.2);
    Dispatch();
    panel.OneKeyOrder('1', false);
    EXPECT_THAT(Sent(), ElementsAre("_Plainticket b|0|3450.60|253"));
}
