/*
 * Keeps a pane's text colour, back colour and brush in step, hands them to its controls when they
 * paint, and lays the pane out again on resizing.
 */
#include "frame/panes/frame_pane.h"

#include "winkit/dc.h"

void CFramePane::SetPaneColors(ColorPair colors) {
    m_colors = colors;
    m_brush = CBrush(colors.back);
    SetBackColor(colors.back);
}

void CFramePane::OnSize(UINT type, int width, int height) {
    CxDialog::OnSize(type, width, height);
    RecalcLayout();
    InvalidateWithChildren();
}

HBRUSH CFramePane::OnCtlColor(CDC& dc, HWND, UINT) {
    dc.SetTextColor(m_colors.text);
    dc.SetBkColor(m_colors.back);
    return m_brush.Handle();
}
