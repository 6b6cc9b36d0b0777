#include "tests/support/logged_in.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "bus/records/host_callbacks.h"
#include "bus/records/messages.h"
#include "bus/request_command.h"
#include "tests/support/windows.h"

namespace {

int WINAPI QueueEveryPush(int, const char*) {
    return 0;
}

}  // namespace

HostedCommunication::HostedCommunication(int replyTimeoutMs)
    : m_mainWindow(CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)) {
    SetWindowLongPtrA(m_mainWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrA(m_mainWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(MainWindowProc));
    bus.On(kFrameWindow, "_GetMainWndHandle", [window = m_mainWindow](const BusCall& call) {
        *call.ResultAs<HWND>() = window;
        return 1;
    });
    gateway.WriteServerLists();
    bus.Load("Communication.dll");
    bus.Load("GlobalData.dll");

    std::string error;
    if (!SendBus(kCommunication, "_Initialize", {"", "", replyTimeoutMs, 0, &QueueEveryPush}, {}, &error)) {
        throw std::runtime_error(error);
    }
}

HostedCommunication::~HostedCommunication() {
    SendBus(kCommunication, "_Terminate");
    DestroyWindow(m_mainWindow);
}

LoginRequest HostedCommunication::PracticeLogin() {
    return {.userCode = "0001",
            .account = PracticeGateway::kAccount,
            .password = PracticeGateway::kPassword,
            .clientVersion = "1.0.test.1"};
}

void HostedCommunication::LogIn() {
    for (const LoginServer server : {LoginServer::Trade, LoginServer::Quotation}) {
        if (std::string error; !LoginToServer(server, PracticeLogin(), error)) throw std::runtime_error(error);
    }
}

LinkState HostedCommunication::State(int connection) {
    const ParamTable items{connection, ""};
    SendBus(kCommunication, "_GetConnectionState", items);
    return LinkState{items.GetInt(1)};
}

void HostedCommunication::Deliver() {
    for (RequestRecord* popped; SendBus(kCommunication, "_ReceiveComData", {}, Into(popped));) {
        const OwnedRequest record(popped);
        if (FieldText(record->replyCommand) != kReceivePushData) {
            SendBus(record->replyModule, record->replyCommand, {popped});
            continue;
        }
        const std::string push(record->results->StatusLine());
        pushes.push_back(push);
        if (onPush) onPush(push);
    }
}

bool HostedCommunication::DeliverUntil(const std::function<bool()>& condition) {
    return PumpUntil([&] {
        Deliver();
        return condition();
    });
}

// The least urgent request goes last, and its reply follows the earlier pushes on the link.
void HostedCommunication::Settle() {
    RequestCommand request;
    request.Create(0, INT_MIN);
    request.AddCommand({FunctionCode::QuerySystemDate, "", "", "", ""}, ReplyShape::SingleRecord);
    std::string error;
    EXPECT_TRUE(SendBus(kCommunication, "_DoFunction", {request.Detach().get()}, {}, &error)) << error;
    Deliver();
}

LRESULT CALLBACK HostedCommunication::MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kRepliesWaitingMessage) return DefWindowProcA(window, message, wParam, lParam);
    reinterpret_cast<HostedCommunication*>(GetWindowLongPtrA(window, GWLP_USERDATA))->Deliver();
    return 0;
}

LoggedIn::LoggedIn(int replyTimeoutMs) : HostedCommunication(replyTimeoutMs) {
    LogIn();
    gateway.ForgetReceived();
    bus.ForgetCalls();
}
