#include "controls/label_set.h"

void LabelSet::BindUnbound(const WindowRef& dialog) {
    m_captions.clear();
    m_groups.clear();
    for (HWND child = ::GetWindow(dialog.Handle(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        // Captions and group boxes are the controls that call themselves static.
        if (CWnd::FromHandle(child) || !(WindowRef(child).SendMessage(WM_GETDLGCODE) & DLGC_STATIC)) continue;
        if ((WindowRef(child).GetStyle() & BS_TYPEMASK) == BS_GROUPBOX) {
            m_groups.emplace_back().SubclassWindow(child);
        } else {
            m_captions.emplace_back().SubclassWindow(child);
        }
    }
}
