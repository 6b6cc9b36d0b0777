/*
 * Shows cells of coloured text and reports mouse buttons pressed or released on them. CxLabelPanel
 * owns its labels, creates them as child windows and finds them again by id, while each label
 * keeps its own style and hover state. Both classes fill their whole background in OnPaint and
 * have nothing erased before, which avoids flicker.
 */
#include "stopguard/quote_board/label_panel.h"

#include <utility>

#include "controls/window_tools.h"
#include "winkit/dc.h"

namespace {

constexpr UINT kClassStyle = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;

}  // namespace

bool CxLabel::Create(const CRect& rect, CWnd& parent, UINT id, std::string_view text, const Style& style,
                     COLORREF back) {
    m_style = style;
    m_backColor = back;
    return CreateChild(RegisterWindowClass("MFCxLabel", kClassStyle), text, WS_CHILD | WS_VISIBLE, rect, &parent, id);
}

void CxLabel::Show(std::string_view text, COLORREF color) {
    // Quotes are shown again and again with mostly equal values, and this saves their repaint.
    if (color == m_style.textColor && text == GetWindowText()) return;
    m_style.textColor = color;
    SetWindowText(text);
    Invalidate();
}

void CxLabel::OnPaint() {
    CPaintDC dc(*this);
    const SelectedObject font(dc, m_hovered ? m_style.hoverFont : m_style.font);
    dc.FillSolidRect(GetClientRect(), m_backColor);
    dc.DrawText(GetWindowText(), GetClientRect(), DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX,
                m_style.textColor);
}

void CxLabel::OnMouseMove(UINT keys, CPoint point) {
    SetHovered(TrackHover(*this, keys, point));
}

// Mouse moves come in quick succession, so only a real change of the flag repaints the label.
void CxLabel::SetHovered(bool hovered) {
    if (std::exchange(m_hovered, hovered) != hovered) Invalidate();
}

LRESULT CxLabel::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_LBUTTONDOWN && message != WM_LBUTTONUP && message != WM_RBUTTONDOWN && message != WM_RBUTTONUP) {
        return CWnd::WindowProc(message, wParam, lParam);
    }
    if (IsStrayClick(*this, CPoint::FromParam(lParam))) return 0;
    // The header can live on the stack, because SendMessage returns only after the parent has
    // dealt with it. The four button messages do not reach CWnd::WindowProc.
    NMHDR header{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), message};
    return ParentWindow().SendMessage(WM_NOTIFY, header.idFrom, &header);
}

bool CxLabelPanel::Create(const CRect& rect, CWnd& parent, COLORREF back) {
    m_backColor = back;
    // WS_CLIPCHILDREN keeps the panel's background fill from painting over the labels.
    return CreateChild(RegisterWindowClass("MFCxLabelPanel", kClassStyle), "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                       rect, &parent, 0);
}

void CxLabelPanel::AddLabel(const CRect& rect, int id, std::string_view text, const CxLabel::Style& style,
                            bool enabled) {
    // A deque leaves the existing labels at their addresses as it grows. A vector would have to
    // move objects whose windows already exist.
    CxLabel& label = m_labels.emplace_back();
    label.Create(rect, *this, id, text, style, m_backColor);
    label.EnableWindow(enabled);
}

void CxLabelPanel::SetLabel(int id, std::string_view text, COLORREF color) {
    // The cast yields null for anything that is not a CxLabel, and nothing is changed then.
    if (auto* const label = dynamic_cast<CxLabel*>(FromHandle(GetDlgItem(id).Handle()))) label->Show(text, color);
}

void CxLabelPanel::OnPaint() {
    CPaintDC dc(*this);
    dc.FillSolidRect(GetClientRect(), m_backColor);
    Draw(dc);
}
