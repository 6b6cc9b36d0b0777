#include "tickets/flashticket/flashticket_panel.h"

#include "bus/bus_names.h"
#include "bus/calls/global_data_calls.h"
#include "controls/window_tools.h"
#include "resources/tickets_ids.h"
#include "winkit/app.h"

namespace {

constexpr TicketTraits kTraits{
    .window = OrderWindow::Popup,
    .module = kFlashticket,
    .ids = {IDC_FLASH_GROUP, IDC_FLASH_ORDER, IDC_FLASH_RESET, IDC_FLASH_PRE_ORDER, IDC_FLASH_MARKET},
    .logTexts = {"操作：小窗普通委托。", "操作：小窗市价委托。", "操作：小窗预埋委托。"},
    .hintLineHeight = 18,
    .marketOrderBlocksOrderButton = false,
    .orderButtonGap = 4,
    .hintLineWidth = 0,
};

}  // namespace

CFlashticketPanel::CFlashticketPanel() : TicketPanel(kTraits) {}

bool CFlashticketPanel::OnInitDialog() {
    TicketPanel::OnInitDialog();
    BindControl(IDC_FLASH_TRANSPARENT, m_transparent);
    BindControl(IDC_FLASH_TRANSPARENCY_LEVEL, m_level);
    m_level.SetRange(0, kMostTransparent);
    LayOutTicket((GetClientRect().Width() - GroupWidth()) / 2, m_level.GetRectInParent().top);
    ResetPanel();
    ListenToQuotes();
    ShowTransparency(GetPopupWindowAttr());
    return false;
}

void CFlashticketPanel::Close() {
    m_input.ResetInput();
    ListenToQuotes(false);
}

void CFlashticketPanel::OnDestroy() {
    TicketPanel::OnDestroy();
    RestoreCurrentContract();
}

void CFlashticketPanel::ShowPreOrderFailure(std::string_view text) {
    AppMessageBox(text, MB_OK | MB_SYSTEMMODAL);
}

bool CFlashticketPanel::OnCommand(UINT id, UINT code, HWND control) {
    if (id != IDC_FLASH_TRANSPARENT || code != BN_CLICKED) return TicketPanel::OnCommand(id, code, control);
    OnTransparencyCheck();
    return true;
}

bool CFlashticketPanel::OnNotify(NMHDR& header, LRESULT& result) {
    if (header.hwndFrom != m_level.Handle() || header.code != NM_RELEASEDCAPTURE) {
        return TicketPanel::OnNotify(header, result);
    }
    OnTransparencyLevel();
    return true;
}

void CFlashticketPanel::OnTransparencyCheck() {
    PopupWindowAttr attributes = GetPopupWindowAttr();
    attributes.transparent = m_transparent.IsChecked();
    ShowTransparency(attributes);
    SetPopupWindowAttr(attributes);
}

void CFlashticketPanel::OnTransparencyLevel() {
    PopupWindowAttr attributes = GetPopupWindowAttr();
    attributes.transparencyLevel = m_level.GetPos();
    ShowTransparency(attributes);
    SetPopupWindowAttr(attributes);
}

void CFlashticketPanel::ShowTransparency(const PopupWindowAttr& attributes) {
    m_transparent.SetCheck(attributes.transparent);
    m_level.EnableWindow(attributes.transparent);
    m_level.SetPos(attributes.transparencyLevel);
    // A window that has never been translucent need not be layered.
    const WindowRef window = TopLevelWindow();
    if (attributes.transparent || (window.GetExStyle() & WS_EX_LAYERED)) {
        SetWindowAlpha(window, attributes.transparent ? attributes.transparencyLevel : 0);
    }
}
