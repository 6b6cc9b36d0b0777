// The verdict on runs that are made up: an order whose reply was lost, and what the trader was told of it.
#include <gmock/gmock.h>

#include "bus/cells/order_cells.h"
#include "tests/terminal/faults/judge.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Order 1001, 2 lots of rb2705 bought to open at 3450, arrived and was accepted; its reply was lost.
GatewayRecord LostOrder(int timesSent = 1) {
    GatewayRow order;
    order.cells.resize(static_cast<std::size_t>(kOrderCellCount));
    const auto set = [&](OrderCell cell, const char* text) { order.cells[static_cast<std::size_t>(cell)] = text; };
    set(OrderCell::Number, "1001");
    set(OrderCell::Contract, "rb2705");
    set(OrderCell::BuySell, "0");
    set(OrderCell::BuySellText, "买入");
    set(OrderCell::OpenClose, "0");
    set(OrderCell::OpenCloseText, "开仓");
    set(OrderCell::Quantity, "2");
    set(OrderCell::Price, "3450");
    set(OrderCell::Status, "a");
    GatewayRecord record{.orders = {order}, .lostNumbers = {"1001"}};
    for (int time = 0; time < timesSent; ++time) record.orderRequests.push_back("S|rb2705|0|0|0|2|3450|");
    return record;
}

Diary Told(std::string told) {
    return {.askedLots = {{OrderMark{"rb2705", "0", true, 3450}, 2}}, .told = std::move(told)};
}

}  // namespace

TEST(Judge, AnOrderWhoseReplyWasLostIsNeitherCalledFailedNorSentAgain) {
    constexpr char kChecked[] = "委托单发送结果未知(买入|开仓|2|3450):委托单号=请查询确认是否已经发出！\n";
    EXPECT_THAT(Judge(Told(kChecked), LostOrder()), IsEmpty());
    // An order of 34501 is another.
    EXPECT_THAT(Judge(Told(std::string(kChecked) + "委托单发送失败(买入|开仓|2|34501):资金不足\n"), LostOrder()),
                IsEmpty());

    for (const char* failed : {"委托单发送失败(买入|开仓|2|3450):委托单号=请查询确认是否已经发出！",
                               "委托错误提示信息 买入|开仓|2|3450 请查询确认是否已经发出！",
                               "买入|开仓|2|3450 未成功，请查询确认是否已经发出！请重新下单！"}) {
        EXPECT_THAT(Judge(Told(std::string(failed) + "\n"), LostOrder()),
                    ElementsAre(HasSubstr("order 1001, whose reply was lost, is called failed")))
            << failed;
    }
    EXPECT_THAT(Judge(Told("委托单已发出(买入|开仓|2|3450)\n"), LostOrder()),
                ElementsAre(HasSubstr("no word to check the order whose reply was lost: order 1001")));
    EXPECT_THAT(
        Judge(Told(kChecked), LostOrder(2)),
        ElementsAre(HasSubstr("twice or unasked"), HasSubstr("order 1001, whose reply was lost, was sent again")));
}
