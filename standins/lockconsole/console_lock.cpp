#include "standins/lockconsole/console_lock.h"

#include <ranges>

#include "bus/bus_call.h"
#include "bus/bus_names.h"
#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/text.h"
#include "resources/host_ids.h"

namespace {

constexpr COLORREF kComplaintColor = RGB(200, 0, 0);

std::vector<WindowRef> VisibleWindows() {
    std::vector<WindowRef> windows;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM list) CALLBACK {
            if (::IsWindowVisible(window)) reinterpret_cast<std::vector<WindowRef>*>(list)->emplace_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

}  // namespace

ConsoleLock::ConsoleLock() : CxDialog(IDD_UNLOCK) {}

bool ConsoleLock::Lock() {
    if (!IsLocked()) {
        if (GetLoginInfo().IsCertificateLogin() || !GetMainWndHandle() || !Create()) return false;
        ::ReleaseCapture();  // closes an open menu
        SendBus(kFrameWindow, "_LockConsole");
        // The frame hides only the main window, and an order window left open would still send orders.
        m_hidden = VisibleWindows();
        for (WindowRef window : m_hidden) window.ShowWindow(SW_HIDE);
    }
    ShowWindow(SW_SHOW);
    ::SetForegroundWindow(m_hWnd);
    m_password.SetFocus();
    return true;
}

bool ConsoleLock::OnInitDialog() {
    CxDialog::OnInitDialog();
    BindControl(IDC_UNLOCK_PROMPT, m_prompt);
    BindControl(IDC_UNLOCK_COMPLAINT, m_complaint);
    BindControl(IDC_UNLOCK_PASSWORD, m_password);
    BindControl(IDOK, m_unlock);
    m_complaint.SetTextColors(kComplaintColor, kComplaintColor);
    m_prompt.SetWindowText(Format("请输入帐号 %s 的交易密码：", FieldText(GetLoginInfo().account)));
    return false;
}

void ConsoleLock::OnOK() {
    const std::string typed = m_password.GetWindowText();
    m_password.SetWindowText("");
    if (typed.empty() || typed != FieldText(GetLoginInfo().password)) {
        m_complaint.SetWindowText("密码错误，请重新输入！");
        return m_password.SetFocus();
    }
    SendBus(kFrameWindow, "_UnlockConsole");
    for (WindowRef window : m_hidden | std::views::reverse) window.ShowWindow(SW_SHOW);
    DestroyWindow();
}
