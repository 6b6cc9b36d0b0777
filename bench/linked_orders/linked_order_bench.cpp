#include <gtest/gtest.h>

#include "bench/loopback_echo.h"
#include "bench/measure.h"
#include "bus/records/messages.h"
#include "tests/linked_orders/trading_frame.h"

// From handing in an opening order to its result call, with the shipped log settings: through the frame's thread, the
// communication module and the practice gateway, and back by thread message.
TEST(LinkedOrders, FromTheCommandToTheResult) {
    constexpr int kRounds = 301;
    TradingFrame frame;
    LoopbackEcho echo;
    frame.gateway.SetBalance(1e9);
    const LinkedOrder order = TradingFrame::Buy(OpenClose::kOpen, 1, "3450");

    const auto sendOrder = [&] {
        frame.results.clear();
        ASSERT_TRUE(SendLinkedOrder(TradingFrame::kSender, order));
        for (MSG message; frame.results.empty();) {
            GetMessageA(&message, nullptr, kLinkedOrderActionsMessage, kLinkedOrderActionsMessage);
        }
        ASSERT_TRUE(frame.results[0].Succeeded());
    };
    sendOrder();
    const std::string line = frame.gateway.Received(FunctionCode::SendOrder).at(0);

    const auto subject = [&] {
        const double seconds = Seconds(sendOrder);
        frame.DeliverPushes();
        return seconds;
    };
    ReportRatio("linked_order", MedianRatio(kRounds, subject, [&] { return Seconds([&] { echo.RoundTrip(line); }); }),
                4.0);
}
