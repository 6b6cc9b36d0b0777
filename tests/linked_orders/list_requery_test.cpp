#include <gtest/gtest.h>

#include "bus/bus_names.h"
#include "frame/linked_orders/list_requery.h"
#include "frame/main_window/gateway_watch.h"
#include "tests/support/fake_bus.h"

namespace {

// While the trade link is down a query would only fail: the account window is asked once it is back, once, for all
// the lists that were in doubt meanwhile.
TEST(ListRequery, AsksTheAccountWindowAtOnceOrWhenTheTradeLinkIsBack) {
    FakeBus bus;
    LampState trade = LampState::Relinking;
    bus.On(kCommunication, "_GetConnectionState",
           [&](const BusCall& call) { return call.table->SetItem(1, static_cast<int>(trade)); });
    Items queries;
    for (const char* command : {"_LedgerpaneOrder", "_LedgerpaneDeal", "_LedgerpaneAccount", "_YSOrder"}) {
        bus.On(kLedgerpane, command, [&queries, command](const BusCall&) { return queries.emplace_back(command), 1; });
    }
    Items hints;
    bus.On(kFrameWindow, "_SetHintText", [&](const BusCall& call) { return hints.emplace_back(call.Text(1)), 1; });

    ListRequery requery;
    requery.Ask(AccountLists::WithProfitLossOrders);
    requery.Ask(AccountLists::Trading);
    EXPECT_TRUE(queries.empty());
    EXPECT_EQ(hints.back(), "交易连接恢复后将重新查询盈损单、委托、成交和持仓，请查看。");

    trade = LampState::Up;
    requery.OnTradeLinkUp();
    requery.OnTradeLinkUp();
    EXPECT_EQ(queries, (Items{"_LedgerpaneOrder", "_LedgerpaneDeal", "_LedgerpaneAccount", "_YSOrder"}));
    EXPECT_EQ(hints.back(), "已重新查询盈损单、委托、成交和持仓，请查看。");

    queries.clear();
    requery.Ask(AccountLists::Trading);
    EXPECT_EQ(queries, (Items{"_LedgerpaneOrder", "_LedgerpaneDeal", "_LedgerpaneAccount"}));
    EXPECT_EQ(hints.back(), "已重新查询委托、成交和持仓，请查看。");
}

}  // namespace
