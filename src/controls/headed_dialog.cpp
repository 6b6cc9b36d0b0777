#include "controls/headed_dialog.h"

#include "bus/calls/frame_calls.h"

namespace {

constexpr int kHeadingHeight = -19;

}  // namespace

void CxHeadedDialog::BindHeading(int headingId, int backButtonId, int fontWeight) {
    BindControl(headingId, m_heading);
    BindControl(backButtonId, m_backButton);
    m_labels.BindUnbound(*this);

    LOGFONTA font = DescribeFont(GetFont());
    font.lfHeight = kHeadingHeight;
    font.lfWeight = fontWeight;
    m_headingFont = CFont(font);
    m_heading.SetFont(m_headingFont.Handle());
}

void CxHeadedDialog::FillWith(WindowRef& control, const CRect& margins) {
    control.MoveWindow(GetClientRect().Deflated(margins.left, margins.top, margins.right, margins.bottom));
}

bool CxHeadedDialog::OnCommand(UINT id, UINT code, HWND control) {
    if (!control || control != m_backButton.Handle() || code != BN_CLICKED) {
        return CxDialog::OnCommand(id, code, control);
    }
    SelectMenuItem();
    return true;
}
