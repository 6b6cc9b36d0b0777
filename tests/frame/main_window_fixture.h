#pragma once

#include <gmock/gmock.h>

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "resources/frame_ids.h"
#include "tests/frame/frame_host.h"
#include "tests/support/windows.h"
#include "winkit/resources.h"

// The real main window, logged in and with a quotation service, among modules that are spies.
class MainWindowTest : public testing::Test {
protected:
    MainWindowTest() {
        host.AddSpy(kPlainticket, 3);
        host.AddSpy(kFlashticket, 2);
        host.AddSpy(kPrefdesk, 1);
        for (const char* module : {kPlainticket, kFlashticket, kPrefdesk}) {
            host.OnSpy(module, "_CreateWindow", 1);
            host.OnSpy(module, "_ShowWindow", 1);
        }
        for (const char* module : {kCommunication, kStopguard, kLedgerpane, kLockConsole, kLogin}) host.AddSpy(module);
    }

    // After the ini files are as the test wants them.
    void LogIn() {
        ASSERT_EQ(host.Initialize(), 1);
        SetLoginInfo({.account = "1001"});
        SetQuotationStatus(true);
    }

    // Opens the window, runs the steps inside its modal loop, and closes it unless the steps are to do that.
    enum class Closing { Afterwards, BySteps };
    void Run(const std::function<void()>& steps, Closing closing = Closing::Afterwards) {
        if (!GetLoginInfo().account[0]) LogIn();
        Later([&] {
            window = WindowRef(GetMainWndHandle());
            EXPECT_TRUE(PumpUntil([&] { return window.IsWindowVisible(); }));
            PumpWaitingMessages();
            steps();
            if (closing == Closing::Afterwards) window.PostMessage(kCloseMainWindowMessage);
        });
        EXPECT_EQ(SendBus(kFrameWindow, "_CreateWindow", {""}, Into(reLoginBlock)), 1);
    }

    // A control of any pane.
    WindowRef Control(int id) const { return Below(window, id); }

    // The spies' calls since the last time that have this text in them.
    std::vector<std::string> Calls(std::initializer_list<std::string_view> parts) {
        std::vector<std::string> calls = host.TakeSpyCalls();
        std::erase_if(calls, [&](const std::string& call) {
            return std::ranges::none_of(parts, [&](auto part) { return call.find(part) != std::string::npos; });
        });
        return calls;
    }

    CWinApp app;
    ResourceLibrary resources{"Resources.dll"};
    FrameHost host;
    WindowRef window;
    LoginBlock* reLoginBlock = nullptr;

private:
    static WindowRef Below(const WindowRef& parent, int id) {
        WindowRef found = parent.GetDlgItem(id);
        for (HWND child = GetWindow(parent.Handle(), GW_CHILD); child && !found.IsWindow();
             child = GetWindow(child, GW_HWNDNEXT)) {
            found = Below(WindowRef(child), id);
        }
        return found;
    }
};
