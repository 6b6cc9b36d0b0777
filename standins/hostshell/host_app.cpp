#include "standins/hostshell/host_app.h"

#include "bus/bus_names.h"
#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/calls/login_calls.h"
#include "bus/files.h"
#include "bus/frame_memory.h"
#include "bus/patchpilot_library.h"
#include "requests/request_types.h"
#include "resources/host_ids.h"
#include "standins/hostshell/host_box.h"
#include "winkit/window_ref.h"

namespace {

// A login that is due and a change of the contract groups post no message.
constexpr UINT kPollMs = 50;

void CALLBACK OnPollTimer(HWND, UINT, UINT_PTR, DWORD) {
    ::PostMessageA(nullptr, kRepliesWaitingMessage, 0, 0);
}

// Leaves no password in the block.
Credentials TakeCredentials(LoginBlock& block) {
    Credentials credentials;
    std::string_view bytes = BytesOf(block);
    TakeRecord(bytes, credentials);
    ::SecureZeroMemory(&block, sizeof block);
    return credentials;
}

// Keys typed into a dialog that blocks the main window, or into a box, are no shortcuts. The pop-up order window blocks
// the main window too, but hides it.
bool TakesShortcuts(const WindowRef& target) {
    const WindowRef mainWindow(GetMainWndHandle());
    return mainWindow.IsWindow() && (mainWindow.IsWindowEnabled() || !mainWindow.IsWindowVisible()) &&
           !target.TopLevelWindow().GetDlgItem(IDC_BOX_TEXT).IsWindow();
}

}  // namespace

bool HostApp::Run(std::string& error) {
    const ParamTable files{CommonConfigPath("Modules.ini"), CommonConfigPath("Frame.ini"),
                           CommonConfigPath("Menus.ini"), CommonConfigPath("Colors.ini")};
    if (!SendBus(kFrameWindow, "_Initialize", files, {}, &error)) {
        if (error.empty()) error = Format("%s中没有列出任何功能模块！", files.GetText(0));
        return false;
    }
    return StartCommunication(error) && RunLogins(error);
}

bool HostApp::RunLogins(std::string& error) {
    for (std::optional<Credentials> credentials;;) {
        if (!credentials) {
            LoginBlock block;
            if (!OpenLoginWindow(kApplicationId, block, error)) return error == kLoginCancelled;
            credentials = TakeCredentials(block);
        }
        ::SetCursor(::LoadCursorA(nullptr, IDC_WAIT));
        if (!m_session.Open(*std::exchange(credentials, std::nullopt), error)) {
            RunHostBox("登录失败", error.empty() ? "无法连接交易网关！" : error, MB_OK);
            continue;
        }
        const bool ran = RunMainWindow(credentials, error);
        m_session.Close();
        if (!ran || !credentials) return ran;
    }
}

bool HostApp::RunMainWindow(std::optional<Credentials>& next, std::string& error) {
    LoginBlock* block = nullptr;
    const UINT_PTR timer = ::SetTimer(nullptr, 0, kPollMs, OnPollTimer);
    const bool ran = SendBus(kFrameWindow, "_CreateWindow", {""}, Into(block), &error);
    ::KillTimer(nullptr, timer);
    if (block) {
        next = TakeCredentials(*block);
        FreeTrueGlobalMemory(block);
    }
    return ran;
}

int HostApp::Answer(const BusCall& call) {
    if (call.Is(PushHandler::kWatchCommand)) {
        m_session.Pushes().OnTableChange(call);
    } else if (call.Is(AccountRefresh::kReplyCommand) && call.Pointer(0)) {
        m_session.Refresh().OnReply(*call.Pointer<RequestRecord>(0));
    } else if (call.Is("_QueryRefreshing")) {
        return m_session.Refresh().IsRunning();
    } else if (call.Is("_ShowVXMessageBox")) {
        return call.HasItems(3) && RunHostBox(call.Text(0), call.Text(1), call.Int(2) & MB_TYPEMASK);
    } else if (call.Is("_ShowMessageBox")) {
        return call.HasItems(2) && RunHostBox(call.Text(0), call.Text(1), MB_OK);
    } else if (call.Is("_ClikConnectButton")) {
        if (!call.HasItems(2)) return 0;
        m_session.Reconnect(call.Int(0) == kTradeConnection ? kTradeConnection : kQuoteConnection);
    } else if (call.Is("_GetCommandLineFeatureString")) {
        const std::string text = Format("%s:%s", kApplicationId, FieldText(GetLoginInfo().account));
        CopyFixedText(text, static_cast<char*>(call.result), text.size() + 1);  // the call gives no size
    } else {
        // This host takes no orders on its command line and has no upgrade program, so these need no more than a yes.
        return call.Is("_NotifyOrderFinish") || call.Is("_IsValidCommandLine") || call.Is("_GetUpdateData");
    }
    return 1;
}

// True when the key was used.
bool HostApp::OfferKey(const MSG& message) {
    // A key that is held down works its shortcut once: a one-key order must not go out thirty times a second.
    if ((HIWORD(message.lParam) & KF_REPEAT) && message.wParam == m_usedKey) return true;
    const bool answered =
        TakesShortcuts(WindowRef(message.hwnd)) &&
        SendBus(kFrameWindow, "_ReciveMessage", {message.message, message.wParam, message.lParam, message.hwnd});
    // For an Alt key the frame always answers yes, and Windows needs those keys too.
    const bool used = answered && message.message == WM_KEYDOWN;
    m_usedKey = used ? message.wParam : 0;
    return used;
}

bool HostApp::PreTranslateMessage(MSG& message) {
    const bool isKeyDown = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
    return (isKeyDown && OfferKey(message)) || CWinApp::PreTranslateMessage(message);
}

void HostApp::OnThreadMessage(UINT message, WPARAM, LPARAM) {
    switch (message) {
        case kMainWindowOpenMessage: return m_session.OnMainWindowOpen();
        case kRepliesWaitingMessage: return m_session.Poll();
        case kLinkedOrderActionsMessage: SendBus(kFrameWindow, "_glOrderDoCommit"); break;
        case kBatchOrdersWaitingMessage: SendBus(kStopguard, "_BatchOrderDoCommit"); break;
    }
    m_session.Pushes().RepairTables();
}
