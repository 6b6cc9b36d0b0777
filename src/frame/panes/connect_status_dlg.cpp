#include "frame/panes/connect_status_dlg.h"

#include "bus/bus_call.h"
#include "bus/calls/global_data_calls.h"
#include "frame/config/colors_file.h"
#include "frame/config/frame_settings.h"
#include "resources/frame_ids.h"

namespace {

constexpr int kTradeLamp = 0;
constexpr int kQuotationLamp = 1;

constexpr UINT_PTR kFadeTimer = 1;
constexpr UINT kFadeMs = 1000;

constexpr int kLampSide = 18;
constexpr int kLampPitch = 43;
constexpr int kLabelWidth = 25;

CRect LampRect(const CRect& pane, int index) {
    return {{pane.right - 28 - kLampPitch * index, pane.top + 4}, CSize(kLampSide, kLampSide)};
}

CRect LabelRect(const CRect& lamp) {
    return {lamp.left - kLabelWidth, lamp.top, lamp.left, lamp.bottom};
}

}  // namespace

bool CConnectStatusDlg::OnInitDialog() {
    CFramePane::OnInitDialog();
    SetPaneColors({theWindowColors.hintBarText, theWindowColors.hintBarBack});
    m_images = {CBitmap::Load(IDB_LAMP_DOWN), CBitmap::Load(IDB_LAMP_UP), CBitmap::Load(IDB_LAMP_LINKING),
                CBitmap::Load(IDB_LAMP_LINKING_DIM)};

    // The lamps are disabled, so that their clicks come to the pane and never take the focus.
    const int count = std::ssize(theSettings.lampStates);
    const bool hasQuotation = GetQuotationStatus();
    for (int index = 0; index < count; ++index) {
        CvxButton& lamp = m_lamps.emplace_back();
        lamp.Create("", WS_CHILD | WS_DISABLED | BS_OWNERDRAW, {}, this, IDC_FIRST_LAMP + index);
        lamp.SetVisible(index != kQuotationLamp || hasQuotation);
        SetLampImage(index, static_cast<LampState>(theSettings.lampStates[index]));
    }
    GetDlgItem(IDC_TRADE_LAMP_LABEL).SetVisible(count > kTradeLamp);
    GetDlgItem(IDC_QUOTATION_LAMP_LABEL).SetVisible(count > kQuotationLamp && hasQuotation);
    SetTimer(kFadeTimer, kFadeMs);
    RecalcLayout();
    return false;
}

void CConnectStatusDlg::SetLampImage(int index, LampState state) {
    if (index >= std::ssize(m_lamps)) return;
    const auto number = static_cast<std::size_t>(state);
    const HBITMAP image = m_images[number < m_images.size() ? number : 0].Handle();
    if (m_lamps[index].GetBitmap() != image) m_lamps[index].SetBitmap(image, kLampSide, kLampSide);
}

// Nobody reports on the lamps after the gateways' two, so one that starts as re-linking fades to down.
void CConnectStatusDlg::OnTimer(UINT_PTR) {
    const HBITMAP relinking = m_images[static_cast<int>(LampState::Relinking)].Handle();
    for (int index = kQuotationLamp + 1; index < std::ssize(m_lamps); ++index) {
        if (static_cast<LampState>(theSettings.lampStates[index]) != LampState::Relinking) continue;
        SetLampImage(index, m_lamps[index].GetBitmap() == relinking ? LampState::RelinkingDim : LampState::Down);
    }
}

void CConnectStatusDlg::RecalcLayout() {
    const CRect pane = GetClientRect();
    for (int index = 0; index < std::ssize(m_lamps); ++index) m_lamps[index].MoveWindow(LampRect(pane, index));
    GetDlgItem(IDC_TRADE_LAMP_LABEL).MoveWindow(LabelRect(LampRect(pane, kTradeLamp)));
    GetDlgItem(IDC_QUOTATION_LAMP_LABEL).MoveWindow(LabelRect(LampRect(pane, kQuotationLamp)));
    GetDlgItem(IDC_LAMP_DIVIDER).MoveWindow(0, LampRect(pane, 0).top, 2, kLampSide);
}

int CConnectStatusDlg::LampAt(CPoint point) const {
    for (int index = 0; index < std::ssize(m_lamps); ++index) {
        if (m_lamps[index].IsWindowVisible() && m_lamps[index].GetRectInParent().Contains(point)) return index;
    }
    return -1;
}

void CConnectStatusDlg::OnLButtonDown(UINT keys, CPoint point) {
    const int index = LampAt(point);
    if (index < 0) return CFramePane::OnLButtonDown(keys, point);
    SendBus(kHostshell, "_ClikConnectButton", {index, theSettings.lampStates[index]});
}

bool CConnectStatusDlg::OnSetCursor(HWND under, UINT hitTest) {
    if (LampAt(ScreenToClient(GetCursorPosition())) < 0) return CFramePane::OnSetCursor(under, hitTest);
    SetCursor(LoadCursorA(nullptr, IDC_HAND));
    return true;
}
