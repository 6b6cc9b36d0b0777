#pragma once

#include <gmock/gmock.h>

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/cells/login_cells.h"
#include "resources/frame_ids.h"
#include "tests/frame/frame_host.h"
#include "tests/support/table_rows.h"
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

    // Lets the login use only these features: "15,16".
    static void Grant(std::string_view menuItems) {
        const RowChain reply = RowOf(kLoginCellCount, {{LoginCell::MenuItems, menuItems}});
        EXPECT_TRUE(SetLoginInfo({.reply = reply.First()}));
    }

    // Works the modal dialog that `open` brings up, and leaves it with Esc.
    static void WhenDialogOpens(const char* title, const std::function<void(const WindowRef&)>& steps,
                                const std::function<void()>& open) {
        bool opened = false;
        DialogWatch watch(title, [&](const WindowRef& dialog) {
            opened = true;
            steps(dialog);
            dialog.PostMessage(WM_KEYDOWN, VK_ESCAPE);
        });
        open();
        EXPECT_TRUE(opened) << title;
    }

    struct : CWinApp {
        void OnThreadMessage(UINT message, WPARAM, LPARAM) override {
            if (message == kRepliesWaitingMessage) onReplies();
        }
        std::function<void()> onReplies = [] {};
    } app;
    ResourceLibrary resources{"Resources.dll"};
    FrameHost host;
    WindowRef window;
    LoginBlock* reLoginBlock = nullptr;

private:
    class DialogWatch : CWnd {
    public:
        DialogWatch(const char* title, std::function<void(const WindowRef&)> steps)
            : m_title(title), m_steps(std::move(steps)) {
            CreateEx(0, "STATIC", "", 0, {}, nullptr);
            SetTimer(1, 10);
        }

    private:
        void OnTimer(UINT_PTR id) override {
            const WindowRef dialog(FindWindowA(nullptr, m_title));
            if (!dialog.IsWindowVisible()) return;
            KillTimer(id);
            m_steps(dialog);
        }

        const char* m_title;
        std::function<void(const WindowRef&)> m_steps;
        ExpectedBoxes m_answeredHere;
    };

    static WindowRef Below(const WindowRef& parent, int id) {
        WindowRef found = parent.GetDlgItem(id);
        for (HWND child = GetWindow(parent.Handle(), GW_CHILD); child && !found.IsWindow();
             child = GetWindow(child, GW_HWNDNEXT)) {
            found = Below(WindowRef(child), id);
        }
        return found;
    }
};
