#include "controls/arrow_button.h"

#include <algorithm>
#include <array>

#include "controls/colors.h"
#include "winkit/dc.h"

namespace {

using Direction = CArrowButton::Direction;
using Triangle = std::array<CPoint, 3>;

// Inscribed in the square, tip first, corners clockwise.
Triangle TriangleIn(const CRect& square, Direction direction) {
    const auto [left, top, right, bottom] = static_cast<RECT>(square);
    const CPoint middle = square.CenterPoint();
    switch (direction) {
        case Direction::Up: return {{{middle.x, top}, {right, bottom}, {left, bottom}}};
        case Direction::Down: return {{{middle.x, bottom}, {left, top}, {right, top}}};
        case Direction::Left: return {{{left, middle.y}, {right, top}, {right, bottom}}};
        case Direction::Right: return {{{right, middle.y}, {left, bottom}, {left, top}}};
    }
    return {};
}

// The largest box inside the triangle: half its side, standing on its base.
CRect InnerBox(int side, Direction direction) {
    const CRect centred = CRect(0, 0, side, side).Deflated(side / 4, side / 4);
    const int dx = direction == Direction::Left ? 1 : direction == Direction::Right ? -1 : 0;
    const int dy = direction == Direction::Up ? 1 : direction == Direction::Down ? -1 : 0;
    return centred.Moved(dx * side / 4, dy * side / 4);
}

int SideOf(const CRect& client) {
    return std::min(client.Width(), client.Height()) / 2 * 2;
}

}  // namespace

void CArrowButton::PreSubclassWindow() {
    CButton::PreSubclassWindow();
    MakeOwnerDrawn();
    const int side = SideOf(GetClientRect());
    Resize({side, side});
    CutToTriangle();
}

void CArrowButton::OnSize(UINT type, int width, int height) {
    CButton::OnSize(type, width, height);
    CutToTriangle();
}

void CArrowButton::CutToTriangle() {
    const int side = SideOf(GetClientRect());
    CRgn region(TriangleIn({0, 0, side, side}, m_direction));
    ::SetWindowRgn(m_hWnd, region.Detach(), TRUE);  // the window owns it from here
}

void CArrowButton::DrawItem(const DRAWITEMSTRUCT& item) {
    CDC dc(item.hDC);
    const SavedDCState state(dc);
    const int side = SideOf(GetClientRect());
    const bool solid = m_direction == Direction::Down;
    // A button draws on its parent's device context, which the window's region does not clip.
    dc.FillPolygon(TriangleIn({0, 0, side - 1, side - 1}, m_direction), solid ? kBlack : ::GetSysColor(COLOR_BTNFACE));
    if (!solid) DrawOutline(dc, side, item.itemState & ODS_SELECTED);
    DrawCaption(dc, side, item.itemState);

    if (!(item.itemState & ODS_FOCUS)) return;
    const CPen dotted(solid ? kWhite : kBlack, 1, PS_DOT);
    const SelectedObject pen(dc, dotted);
    const Triangle mark = TriangleIn(InnerBox(side, m_direction).Deflated(1, 1), m_direction);
    dc.SetBkMode(TRANSPARENT);
    for (size_t corner = 0; corner < mark.size(); ++corner) dc.DrawLine(mark[corner], mark[(corner + 1) % mark.size()]);
}

void CArrowButton::DrawOutline(CDC& dc, int side, bool pushed) const {
    const bool flat = GetStyle() & BS_FLAT;
    const COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    const Triangle outer = TriangleIn({0, 0, side - 1, side - 1}, m_direction);
    const Triangle inner = TriangleIn({1, 1, side - 2, side - 2}, m_direction);
    for (size_t from = 0; from < outer.size(); ++from) {
        const size_t to = (from + 1) % outer.size();
        // Going clockwise, the edges that face the light at the top left run upwards or to the right.
        const CSize run = outer[to] - outer[from];
        const bool lit = (run.cx > run.cy) != pushed;
        dc.DrawLine(outer[from], outer[to], flat ? kBlack : lit ? light : ::GetSysColor(COLOR_3DDKSHADOW));
        dc.DrawLine(inner[from], inner[to], flat || lit ? light : ::GetSysColor(COLOR_BTNSHADOW));
    }
}

void CArrowButton::DrawCaption(CDC& dc, int side, UINT state) const {
    const std::string caption = GetWindowText();
    const int shift = state & ODS_SELECTED ? 1 : 0;
    const CRect box = InnerBox(side, m_direction).Moved(shift, shift);
    const SelectedObject font(dc, GetFont());
    constexpr UINT kFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    if (state & ODS_DISABLED) {
        dc.DrawText(caption, box.Moved(1, 1), kFormat, ::GetSysColor(COLOR_BTNHIGHLIGHT));
        dc.DrawText(caption, box, kFormat, ::GetSysColor(COLOR_BTNSHADOW));
    } else {
        dc.DrawText(caption, box, kFormat, m_direction == Direction::Down ? kWhite : kBlack);
    }
}
