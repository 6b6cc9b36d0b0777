#pragma once

#include "bus/calls/linked_orders.h"
#include "tests/frame/frame_host.h"
#include "tests/support/practice_gateway.h"

// The real frame, communication module and global data, logged in to a practice gateway, with confirmations off. The
// test plays the host, and the sender of the orders.
class TradingFrame {
public:
    static inline const LinkedOrderSender kSender{kHostshell, "_TakeResult"};

    TradingFrame();

    // On "S", which takes no market orders, with the market at 3499/3501; or with "m2705" on "D", which does.
    static LinkedOrder Buy(std::string_view openClose, int lots, const char* price,
                           std::string_view contract = "rb2705");

    // Pumps messages and hands pushes on, as a host does. False when the condition never holds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition);
    // The next result: "+" or "-", and its last line.
    std::string NextOutcome();
    void DeliverPushes();

    PracticeGateway gateway;
    FrameHost host;
    std::vector<LinkedOrderResult> results;
    std::function<void()> onResult;

private:
    static int WINAPI KeepPush(int connection, const char* line);
    static LRESULT CALLBACK WatchMessages(int code, WPARAM removal, LPARAM message);

    HookHandle m_hook;
    std::size_t m_outcomesRead = 0;
};
