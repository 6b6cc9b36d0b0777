/*
 * Shows a bar that can be dragged or collapsed and tells the parent where it should go. m_position
 * is where the bar stands and m_tracking where it is wanted. A drag or a button click changes only
 * m_tracking and sends WM_NOTIFY; the window itself moves in Place, which takes the wanted
 * position over. A negative position counts back from the parent's far edge, and Resolve is
 * applied before positions are used as coordinates.
 */
#include "controls/splitter.h"

#include <algorithm>

#include "controls/colors.h"
#include "winkit/dc.h"

namespace {

constexpr COLORREF kButtonFill = RGB(180, 200, 220);
constexpr COLORREF kArrowColor = RGB(220, 10, 180);
constexpr int kButtonLengthPerWidth = 7;
constexpr int kDragFrameWidth = 4;

}  // namespace

bool CxSplitterCtrl::Create(Orientation orientation, int minimum, int maximum, int position, int thickness,
                            Button button, bool draggable, DWORD style, CWnd* parent, UINT id) {
    m_orientation = orientation;
    m_collapsePosition = m_minimum = minimum;
    m_maximum = maximum;
    m_position = m_tracking = position;
    m_thickness = thickness;
    m_button = button;
    m_draggable = draggable;
    // The bar has no size until Place is called. SS_NOTIFY is needed because a static control
    // otherwise lets mouse messages through to the window below.
    return CStatic::Create("", style | SS_NOTIFY, {}, parent, id);
}

int CxSplitterCtrl::ParentExtent() const {
    const CRect parent = ParentWindow().GetClientRect();
    return IsHorizontal() ? parent.bottom : parent.right;
}

// Centres the bar on the position: 100 with a thickness of 6 covers 97 to 103. Only the side of
// span that runs along the bar is used.
CRect CxSplitterCtrl::BarRect(int position, const CRect& span) const {
    const int start = Resolve(position) - m_thickness / 2;
    const int end = Resolve(position) + m_thickness / 2;
    return IsHorizontal() ? CRect(span.left, start, span.right, end) : CRect(start, span.top, end, span.bottom);
}

// A negative end means as far as the parent reaches. During a drag the old position is kept, so a
// new layout in the meantime does not commit the drag.
void CxSplitterCtrl::Place(int from, int to) {
    if (!m_hWnd) return;
    if (!m_dragging) m_position = m_tracking;
    const CRect parent = ParentWindow().GetClientRect();
    const int start = std::max(from, 0);
    MoveWindow(BarRect(m_position, {start, start, to < 0 ? parent.right : to, to < 0 ? parent.bottom : to}));
    Invalidate();
}

CRect CxSplitterCtrl::ButtonRect() const {
    if (m_button == Button::None) return {};
    const CRect inner = GetClientRect().Deflated(1, 1);
    const CPoint middle = inner.CenterPoint();
    // A horizontal bar 8 high leaves 6 inside the border, which makes the button 42 long.
    const int length = (IsHorizontal() ? inner.Height() : inner.Width()) * kButtonLengthPerWidth;
    return IsHorizontal() ? CRect({middle.x - length / 2, inner.top}, CSize(length, inner.Height()))
                          : CRect({inner.left, middle.y - length / 2}, CSize(inner.Width(), length));
}

void CxSplitterCtrl::OnSize(UINT type, int width, int height) {
    CStatic::OnSize(type, width, height);
    Invalidate();
}

void CxSplitterCtrl::OnPaint() {
    CPaintDC dc(*this);
    const CRect client = GetClientRect();
    dc.FillSolidRect(client, kDialogBackColor);
    dc.Draw3dRect(client, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
    dc.Draw3dRect(client.Deflated(1, 1), kShadowGray, kShadowGray);
    if (!ButtonRect().IsEmpty()) DrawButton(dc);
}

void CxSplitterCtrl::DrawButton(CDC& dc) const {
    const CRect rect = ButtonRect();
    const int side = std::min(rect.Width(), rect.Height());
    const CPen outline(kShadowGray);
    const CBrush fill(kButtonFill);
    const SelectedObject pen(dc, outline);
    const SelectedObject brush(dc, fill);
    ::RoundRect(dc.Handle(), rect.left, rect.top, rect.right, rect.bottom, side / 2, side / 2);

    // The arrow shows the way that a click moves the bar.
    const bool collapsed = GetPosition() == GetCollapsePosition();
    const int half = std::max(side / 2 - 1, 1);
    // An ordinary button points up or left while the bar is open and down or right once it is
    // collapsed; Reversed swaps the two.
    const int tip = collapsed == (m_button == Button::Reversed) ? -half : half;
    const auto corner = [&](int along, int across) {
        return rect.CenterPoint() + (IsHorizontal() ? CSize(along, across) : CSize(across, along));
    };
    // With a side of 10, half is 4: an upward arrow has its tip at (0, -4) and its base from (-8,
    // 4) to (8, 4) around the centre.
    const CPoint arrow[] = {corner(0, tip), corner(-2 * half, -tip), corner(2 * half, -tip)};
    dc.FillPolygon(arrow, kArrowColor);
}

bool CxSplitterCtrl::OnSetCursor(HWND under, UINT hitTest) {
    if (hitTest != HTCLIENT || !m_draggable || ButtonRect().Contains(ScreenToClient(GetCursorPosition()))) {
        return CStatic::OnSetCursor(under, hitTest);
    }
    ::SetCursor(::LoadCursorA(nullptr, IsHorizontal() ? IDC_SIZENS : IDC_SIZEWE));
    return true;
}

// Drawing the same frame a second time removes it. During a drag, m_tracking may therefore change
// only between a call that erases the old frame and one that draws the new.
void CxSplitterCtrl::InvertDragFrame() {
    COverlayDC(ParentWindow()).DrawDragRect(BarRect(m_tracking, GetRectInParent()), kDragFrameWidth);
}

void CxSplitterCtrl::OnLButtonDown(UINT, CPoint point) {
    if (!m_draggable || m_dragging || ButtonRect().Contains(point)) return;
    SetCapture();
    m_tracking = m_position;
    m_dragging = true;
    InvertDragFrame();
}

void CxSplitterCtrl::OnMouseMove(UINT, CPoint point) {
    if (!m_dragging) return;
    const CPoint inParent = ParentWindow().ScreenToClient(ClientToScreen(point));
    const int wanted = IsHorizontal() ? inParent.y : inParent.x;
    // The minimum wins over the maximum, and the result is never below 0. Between 50 and 400, a
    // wanted 500 becomes 400.
    const int allowed = std::max({std::min(wanted, Resolve(m_maximum)), Resolve(m_minimum), 0});
    InvertDragFrame();
    // A position counted from the far edge stays that way: 450 in a parent of 600 becomes -150.
    // The limit of -1 matters at the edge itself, where 0 would mean the near side.
    m_tracking = m_tracking < 0 ? std::min(allowed - ParentExtent(), -1) : allowed;
    InvertDragFrame();
}

void CxSplitterCtrl::OnLButtonUp(UINT, CPoint point) {
    if (m_dragging) {
        InvertDragFrame();
        // Cleared before the capture is released, or OnCaptureChanged would take this for an
        // aborted drag and put m_tracking back. Place also needs it cleared to accept the new
        // position.
        m_dragging = false;
        ReleaseCapture();
        NotifyParent();
    } else if (m_button == Button::Collapse && ButtonRect().Contains(point)) {
        m_tracking = GetPosition() == GetCollapsePosition() ? m_maximum : m_collapsePosition;
        NotifyParent();
    }
}

void CxSplitterCtrl::OnCaptureChanged(HWND next) {
    if (!m_dragging || next == m_hWnd) return;
    // The frame is erased while m_tracking still says where it was drawn; only then is the drag
    // undone.
    InvertDragFrame();
    m_dragging = false;
    m_tracking = m_position;
}

void CxSplitterCtrl::NotifyParent() {
    // Carries the current and the wanted position, both resolved. It can live on the stack because
    // SendMessage returns only after the parent has handled it.
    SplitterNotification notification{
        {m_hWnd, 0, static_cast<UINT>(GetDlgCtrlID())}, GetPosition(), Resolve(m_tracking)};
    ParentWindow().SendMessage(WM_NOTIFY, 0, &notification);
}
