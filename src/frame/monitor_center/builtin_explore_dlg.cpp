#include "frame/monitor_center/builtin_explore_dlg.h"

#include "bus/ini_file.h"
#include "bus/separated_text.h"
#include "bus/text.h"
#include "resources/frame_ids.h"

namespace {

constexpr char kSection[] = "BuiltinExploreDlg";
constexpr CRect kDefaultRect(10, 40, 900, 745);

CRect ParseRect(const std::string& text) {
    const std::string closed = text + ",";
    const auto edge = [&](int field) { return ToInt(GetSeparatedField(closed, ',', field)); };
    const CRect rect(edge(1), edge(2), edge(3), edge(4));
    return rect.IsEmpty() ? kDefaultRect : rect;
}

}  // namespace

CBuiltinExploreDlg::CBuiltinExploreDlg(std::string settingsPath, WebPage page)
    : CDialog(IDD_BUILTIN_EXPLORE), m_settingsPath(std::move(settingsPath)), m_page(std::move(page)) {}

bool CBuiltinExploreDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_browser.Create(*this, IDC_EXPLORE_BROWSER) && m_browser.Navigate2(m_page)) {
        RestorePlacement();
    } else {
        EndDialog(kNoBrowser);
    }
    return true;
}

void CBuiltinExploreDlg::OnCancel() {
    SavePlacement();
    CDialog::OnCancel();
}

void CBuiltinExploreDlg::OnSize(UINT type, int width, int height) {
    CDialog::OnSize(type, width, height);
    m_browser.MoveWindow(GetClientRect());
}

void CBuiltinExploreDlg::RestorePlacement() {
    const IniFile saved(m_settingsPath, kSection);
    const WINDOWPLACEMENT placement{
        .length = sizeof placement,
        .showCmd = static_cast<UINT>(saved.Int("max") ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL),
        .ptMaxPosition = {-GetSystemMetrics(SM_CXBORDER), -GetSystemMetrics(SM_CYBORDER)},
        .rcNormalPosition = ParseRect(saved.Text("Rect")),
    };
    SetWindowPlacement(m_hWnd, &placement);
}

void CBuiltinExploreDlg::SavePlacement() const {
    WINDOWPLACEMENT placement{sizeof placement};
    if (!GetWindowPlacement(m_hWnd, &placement)) return;
    const RECT& rect = placement.rcNormalPosition;
    const IniFile saved(m_settingsPath, kSection);
    const bool maximized = IsZoomed() || (IsIconic() && (placement.flags & WPF_RESTORETOMAXIMIZED));
    saved.SetTexts({{"Rect", Format("%04d,%04d,%04d,%04d", rect.left, rect.top, rect.right, rect.bottom)},
                    {"max", std::to_string(maximized)}});
}
