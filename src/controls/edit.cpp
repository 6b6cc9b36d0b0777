#include "controls/edit.h"

#include <cmath>

#include "controls/spin_button.h"
#include "winkit/dc.h"

void CxEdit::Store(ColorPair& slot, ColorPair colors, bool redraw) {
    slot = colors;
    if (redraw) Invalidate();
}

HBRUSH CxEdit::BrushOf(COLORREF color) {
    if (!m_brush || color != m_brushColor) m_brush = CBrush(color);
    m_brushColor = color;
    return m_brush.Handle();
}

void CxEdit::TakeColors(const ControlColorScheme& scheme) {
    SetNormalColors(scheme.editText, scheme.editBack);
    SetFocusColors(scheme.editFocusText, scheme.editFocusBack);
}

HBRUSH CxEdit::PrepareColors(CDC& dc, HBRUSH) {
    const bool focused = HasFocus();
    dc.SetTextColor(focused ? GetFocusTextColor() : GetTextColor());
    dc.SetBkColor(focused ? GetFocusBackColor() : GetBackColor());
    return focused ? GetFocusBrush() : GetNormalBrush();
}

bool CxEdit::SetSpinRange(double minimum, double maximum, double step, int decimals) {
    if (!m_spin && !CreateSpinButton()) return false;
    constexpr double kMillion = 1e6;
    const double roundedStep = std::floor(step * kMillion + 0.5) / kMillion;
    m_range = {minimum, maximum, roundedStep == 0 ? 1.0 : roundedStep, decimals};
    PositionSpinButton();
    return true;
}

bool CxEdit::CreateSpinButton() {
    auto spin = std::make_unique<CxSpinButtonCtrl>();
    const DWORD sharedState = GetStyle() & (WS_VISIBLE | WS_DISABLED);
    if (!spin->Create(WS_CHILD | sharedState, {}, GetParent(), 0)) return false;
    spin->SetOwner(this);
    m_spin = std::move(spin);
    return true;
}

void CxEdit::PositionSpinButton() {
    if (!m_spin) return;
    const CRect edit = GetRectInParent();
    m_spin->MoveWindow({edit.right, edit.top - 1, edit.right + kSpinWidth, edit.bottom});
}

void CxEdit::Step(StepDirection direction) {
    if (m_range.step == 0) return;
    SetWindowText(StepNumber(GetWindowText(), direction, m_range));
    MoveCaretToEnd();
    SetChanged(true);
}

void CxEdit::MoveCaretToEnd() {
    const int length = static_cast<int>(GetWindowText().size());
    SetSel(length, length);
    ScrollCaret();
}

LRESULT CxEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_WINDOWPOSCHANGED && m_spin) {
        const UINT flags = reinterpret_cast<const WINDOWPOS*>(lParam)->flags;
        PositionSpinButton();
        if (flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)) m_spin->SetVisible(flags & SWP_SHOWWINDOW);
    } else if (message == WM_SHOWWINDOW && m_spin) {
        m_spin->SetVisible(wParam != 0);  // inside a hidden parent this is the only news of it
    }
    return CEdit::WindowProc(message, wParam, lParam);
}

void CxEdit::OnDestroy() {
    m_spin.reset();
    CEdit::OnDestroy();
}

// The system draws disabled text in its own faint grey, but a locked price or quantity must stay readable.
void CxEdit::OnPaint() {
    CEdit::OnPaint();
    const DWORD style = GetStyle();
    if (IsWindowEnabled() || (style & (ES_MULTILINE | ES_PASSWORD))) return;
    CRect textArea;
    SendMessage(EM_GETRECT, 0, &textArea);
    const UINT alignment = style & ES_RIGHT ? DT_RIGHT : style & ES_CENTER ? DT_CENTER : DT_LEFT;
    CClientDC dc(*this);
    const SelectedObject font(dc, GetFont());
    dc.FillSolidRect(textArea, m_disabled.back);
    dc.DrawText(GetWindowText(), textArea, alignment | DT_SINGLELINE | DT_NOPREFIX, m_disabled.text);
}

void CxEdit::OnEnable(bool enabled) {
    if (m_spin) m_spin->EnableWindow(enabled);
    CEdit::OnEnable(enabled);
}

void CxEdit::OnSetFocus(HWND previous) {
    Invalidate();
    CEdit::OnSetFocus(previous);
}

void CxEdit::OnKillFocus(HWND next) {
    Invalidate();
    CEdit::OnKillFocus(next);
}

void CxEdit::OnChar(UINT character) {
    const bool isDigit = character >= '0' && character <= '9';
    if (!isDigit || HasRoomForDigit(GetWindowText(), GetSel(), m_range)) CEdit::OnChar(character);
}

bool CxEdit::OnNotify(NMHDR& header, LRESULT& result) {
    if (!m_spin || header.hwndFrom != m_spin->Handle()) return CEdit::OnNotify(header, result);
    static_cast<int>(header.code) > 0 ? StepUp() : StepDown();
    return true;
}
