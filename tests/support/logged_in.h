// The real Communication.dll and GlobalData.dll on a FakeBus, with a practice gateway of their own. The test plays the
// host. Its program NEEDS Communication GlobalData Gateway.
//
//     struct Orders : testing::Test, LoggedIn {};
//     TEST_F(Orders, ...) { bus.Load("Ledgerpane.dll"); ...; ASSERT_TRUE(DeliverUntil([&] { return ...; })); }
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "bus/calls/communication_calls.h"
#include "bus/request_record.h"
#include "outside/gatewire.h"
#include "tests/support/fake_bus.h"
#include "tests/support/practice_gateway.h"

// Initialized, with the gateway in the local list, and nobody logged in yet. Replies and pushes are delivered on the
// test's thread: by Deliver, and by whatever pumps messages, a modal dialog too.
class HostedCommunication {
public:
    // A positive time replaces the 15 s for which a reply is awaited, and the pause between attempts to link again.
    explicit HostedCommunication(int replyTimeoutMs = 0);
    ~HostedCommunication();

    static LoginRequest PracticeLogin();
    // Throws unless both the trade and the quotation login succeed.
    void LogIn();
    static LinkState State(int connection);

    // Sends each waiting reply to its module and frees it, and lets the quotation library dispatch.
    void Deliver();
    // Delivers and pumps messages until the condition holds. False when it still does not after half a minute.
    [[nodiscard]] bool DeliverUntil(const std::function<bool()>& condition);
    // Returns once the replies to all that was sent on the trade connection, and the pushes that the gateway has sent
    // on it, are delivered. It sends one query for the system date, and must not be used while a reply is held.
    void Settle();

    PracticeGateway gateway;
    FakeBus bus;

    // Every push so far. Nothing is done with them unless the test sets `onPush`.
    std::vector<std::string> pushes;
    std::function<void(const std::string&)> onPush;

private:
    static LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_mainWindow;
};

// Logged in as the practice account, on both connections. The gateway and the bus have forgotten the login's traffic.
class LoggedIn : public HostedCommunication {
public:
    explicit LoggedIn(int replyTimeoutMs = 0);
};
