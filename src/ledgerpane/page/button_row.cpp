#include "ledgerpane/page/button_row.h"

#include <algorithm>

#include "controls/button.h"
#include "controls/labels.h"

namespace {

// In pixels.
constexpr int kLineHeight = 24;
constexpr int kSpacing = 4;
constexpr int kGroupSpacing = 10;
constexpr int kMinButtonWidth = 56;
constexpr int kButtonPadding = 14;
constexpr int kTickBoxWidth = 22;
constexpr int kTextPadding = 2;

CSize FittedSize(const WindowRef& control) {
    CWnd* const object = CWnd::FromHandle(control.Handle());
    const CSize text = control.MeasureText(control.GetWindowText());
    if (dynamic_cast<CxButton*>(object)) return {std::max<int>(text.cx + kButtonPadding, kMinButtonWidth), kLineHeight};
    if (dynamic_cast<CButton*>(object)) return {text.cx + kTickBoxWidth, text.cy + kTextPadding};
    if (dynamic_cast<CStatic*>(object)) return {text.cx + kTextPadding, text.cy};
    return control.GetWindowRect().Size();
}

}  // namespace

int LayOutButtonRow(const WindowRef& parent, std::span<const int> controlIds, const CRect& area) {
    CPoint next = area.TopLeft();
    for (const int id : controlIds) {
        if (id == kRowGap) {
            next.x += kGroupSpacing;
            continue;
        }
        WindowRef control = parent.GetDlgItem(id);
        if (!(control.GetStyle() & WS_VISIBLE)) continue;

        const CSize size = FittedSize(control);
        if (next.x > area.left && next.x + size.cx > area.right) next = {area.left, next.y + kLineHeight + kSpacing};
        control.MoveTo({next.x, next.y + (kLineHeight - size.cy) / 2});
        // A combo box would take a new height for that of its list.
        if (size != control.GetWindowRect().Size()) control.Resize(size);
        control.Invalidate();
        next.x += size.cx + kSpacing;
    }
    return controlIds.empty() ? area.top : next.y + kLineHeight;
}
