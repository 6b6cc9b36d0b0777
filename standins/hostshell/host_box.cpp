#include "standins/hostshell/host_box.h"

#include <algorithm>

#include "bus/calls/frame_calls.h"
#include "bus/text.h"
#include "controls/button.h"
#include "controls/dialog.h"
#include "controls/labels.h"
#include "resources/host_ids.h"
#include "winkit/app.h"
#include "winkit/dc.h"
#include "winkit/window_ref.h"

namespace {

constexpr int kMargin = 16;
constexpr int kButtonGap = 8;
constexpr int kLeastTextWidth = 180;
constexpr int kGreatestTextWidth = 520;

// The window that asked, whichever is in front: a box without an owner would go where the window manager puts it.
// Another thread's box has no owner, because the host's thread may be waiting for that thread.
CWnd* FindOwner() {
    if (!CWinApp::Current()) return nullptr;
    const WindowRef window = WorkingWindow();
    return window.IsWindow() ? CWnd::FromHandle(window.Handle()) : nullptr;
}

class HostBox : public CxDialog {
public:
    HostBox(std::string_view caption, std::string_view text, UINT type)
        : CxDialog(IDD_HOST_BOX, FindOwner()), m_caption(caption), m_text(TrimRight(text)), m_type(type) {}

    bool PreTranslateMessage(MSG& message) override {
        if (message.message != WM_KEYDOWN) return false;
        // The Enter that asked for an order, still held down, must not confirm it too.
        if (HIWORD(message.lParam) & KF_REPEAT) return true;
        const WPARAM key = message.wParam;
        if (key == VK_ESCAPE || (key == 'N' && m_type == MB_YESNO)) OnCancel();
        if (key == 'Y' && m_type == MB_YESNO) OnOK();
        if (key == VK_LEFT || key == VK_RIGHT) NextDlgCtrl();
        return CxDialog::PreTranslateMessage(message);
    }

protected:
    bool OnInitDialog() override {
        CxDialog::OnInitDialog();
        BindControl(IDC_BOX_ICON, m_icon);
        BindControl(IDC_BOX_TEXT, m_label);
        BindControl(IDOK, m_agree);
        BindControl(IDCANCEL, m_refuse);
        SetWindowText(m_caption);
        m_label.SetWindowText(m_text);
        m_icon.SetIcon(::LoadIconA(nullptr, IsQuestion() ? IDI_QUESTION : IDI_INFORMATION));
        m_refuse.SetVisible(IsQuestion());
        if (m_type == MB_YESNO) {
            m_agree.SetWindowText("是(&Y)");
            m_refuse.SetWindowText("否(&N)");
        }
        LayOut();
        if (!ParentWindow().IsWindow()) SetWindowPos(HWND_TOPMOST, {}, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return true;
    }

    void OnOK() override { EndDialog(IDOK); }
    void OnCancel() override { EndDialog(IsQuestion() ? IDCANCEL : IDOK); }

private:
    bool IsQuestion() const { return m_type == MB_OKCANCEL || m_type == MB_YESNO; }

    CSize MeasureLabel() {
        CClientDC dc(m_label);
        const SelectedObject font(dc, m_label.GetFont());
        CRect rect(0, 0, kGreatestTextWidth, 0);
        ::DrawTextA(dc.Handle(), m_text.c_str(), -1, &rect,
                    DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_EXPANDTABS | DT_NOPREFIX);
        // The buttons stay on the screen, however long the text.
        const int greatestHeight = GetWorkArea(GetWindowRect().CenterPoint()).Height() * 3 / 4;
        return {std::max(rect.Width(), kLeastTextWidth), std::min(rect.Height(), greatestHeight)};
    }

    void LayOut() {
        const CSize icon = m_icon.GetWindowRect().Size();
        const CSize text = MeasureLabel();
        const CSize button = m_agree.GetWindowRect().Size();
        const int bodyHeight = std::max(icon.cy, text.cy);
        m_icon.MoveTo({kMargin, kMargin});
        m_label.MoveWindow(2 * kMargin + icon.cx, kMargin + (bodyHeight - text.cy) / 2, text.cx, text.cy);

        const int width = m_label.GetRectInParent().right + kMargin;
        const int top = 2 * kMargin + bodyHeight;
        const int left = (width - (IsQuestion() ? 2 * button.cx + kButtonGap : button.cx)) / 2;
        m_agree.MoveTo({left, top});
        m_refuse.MoveTo({left + button.cx + kButtonGap, top});

        const CRect window = GetWindowRect(), client = GetClientRect();
        Resize(CSize(width + window.Width() - client.Width(),
                     top + button.cy + kMargin + window.Height() - client.Height()));
    }

    std::string m_caption;
    std::string m_text;
    UINT m_type;
    CxStatic m_icon;
    CxStatic m_label;
    CxButton m_agree;
    CxButton m_refuse;
};

}  // namespace

bool RunHostBox(std::string_view caption, std::string_view text, unsigned type) {
    int answer = HostBox(caption, text, type).DoModal();
    // Without the resources, as when the start fails for that very reason.
    if (answer == CDialog::kFailed) answer = WindowRef().MessageBox(text, caption, type);
    return answer == IDOK || answer == IDYES;
}
