#include "controls/combo_box.h"

#include <algorithm>

#include "bus/text.h"
#include "winkit/dc.h"

namespace {

constexpr int kListPadding = 8;
constexpr int kRowPadding = 4;
constexpr int kTextIndent = 2;

}  // namespace

bool CxComboBox::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
    return CComboBox::Create((style & ~CBS_SORT) | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS, rect, parent, id);
}

void CxComboBox::PreSubclassWindow() {
    CComboBox::PreSubclassWindow();
    m_items.clear();
    m_edit.SubclassWindow(EditWindow().Handle());
}

void CxComboBox::SetNormalColors(COLORREF text, COLORREF back, bool redraw) {
    SetColors(m_normal, &Item::color, {text, back}, redraw);
}

void CxComboBox::SetSelectedColors(COLORREF text, COLORREF back, bool redraw) {
    SetColors(m_selected, &Item::selectedColor, {text, back}, redraw);
}

void CxComboBox::SetColors(ColorPair& slot, COLORREF Item::*itemColor, ColorPair colors, bool redraw) {
    slot.back = colors.back;
    if (colors.text != kDefaultColor) {
        slot.text = colors.text;
        for (Item& item : m_items) item.*itemColor = colors.text;
    }
    if (redraw) Invalidate();
}

void CxComboBox::TakeColors(const ControlColorScheme& scheme) {
    SetNormalColors(scheme.comboText, scheme.comboBack);
    SetSelectedColors(scheme.comboSelectedText, scheme.comboSelectedBack);
}

int CxComboBox::AddString(std::string_view text, COLORREF color, COLORREF selectedColor) {
    return InsertString(ItemCount(), text, color, selectedColor);
}

int CxComboBox::InsertString(int index, std::string_view text, COLORREF color, COLORREF selectedColor) {
    if (color != kDefaultColor || selectedColor != kDefaultColor) EnableColorScheme(false);
    Item item{std::string(CutText(text, kMaxTextLength)), color == kDefaultColor ? m_normal.text : color,
              selectedColor == kDefaultColor ? m_selected.text : selectedColor};

    const CSize size = MeasureText(item.text);
    const int width = size.cx + ::GetSystemMetrics(SM_CXVSCROLL) + 2 * ::GetSystemMetrics(SM_CXEDGE) + kListPadding;
    if (GetDroppedWidth() < width) SetDroppedWidth(width);
    if (GetItemHeight(-1) < size.cy) SetItemHeight(-1, size.cy);

    const int inserted = CComboBox::InsertString(index, item.text);
    if (inserted >= 0) m_items.insert(m_items.begin() + std::min(inserted, ItemCount()), std::move(item));
    return inserted;
}

int CxComboBox::DeleteString(int index) {
    if (!IsItem(index)) return 0;
    const int selected = GetCurSel();
    CComboBox::DeleteString(index);
    m_items.erase(m_items.begin() + index);
    return SetCurSel(index < selected ? selected - 1 : selected);
}

int CxComboBox::ResetContent() {
    CComboBox::ResetContent();
    m_items.clear();
    return SetCurSel(-1);
}

int CxComboBox::SetCurSel(int index) {
    const int selected = CComboBox::SetCurSel(IsItem(index) ? index : -1);
    ShowInEdit(selected);
    return selected;
}

void CxComboBox::ShowInEdit(int index) {
    const std::string text = GetItemText(index);
    if (m_edit.Handle() && m_edit.GetWindowText() != text) SetWindowText(text);
}

int CxComboBox::SelectString(int start, std::string_view text) {
    const int first = IsItem(start) ? start : 0;
    for (int offset = 0; offset < ItemCount(); ++offset) {
        const int index = (first + offset) % ItemCount();
        if (m_items[index].text == text) return SetCurSel(index);
    }
    return -1;
}

bool CxComboBox::OnCommand(UINT id, UINT code, HWND control) {
    // The parent is told next, and must find the new text in the edit.
    if (code == LBN_SELCHANGE && IsItem(GetCurSel())) ShowInEdit(GetCurSel());
    // The edit part would go on showing its selection, as if it still had the focus.
    if (code == EN_KILLFOCUS && control == m_edit.Handle()) m_edit.SetSel(0, 0);
    return CComboBox::OnCommand(id, code, control);
}

void CxComboBox::DrawItem(const DRAWITEMSTRUCT& item) {
    const int index = static_cast<int>(item.itemID);
    if (!IsItem(index)) return;
    const Item& entry = m_items[index];
    const bool selected = item.itemState & ODS_SELECTED;
    ColorPair colors{selected ? entry.selectedColor : entry.color, selected ? m_selected.back : m_normal.back};
    if (item.itemState & ODS_DISABLED) colors = {entry.color, kDisabledBackColor};

    CDC dc(item.hDC);
    const SavedDCState state(dc);
    const CRect rect = item.rcItem;
    dc.FillSolidRect(rect, colors.back);
    if (selected) dc.DrawFocusRect(rect);
    dc.DrawText(entry.text, rect.Deflated(kTextIndent, 0, 0, 0),
                DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX | DT_END_ELLIPSIS, colors.text);
}

void CxComboBox::MeasureItem(MEASUREITEMSTRUCT& item) {
    const bool isSelectionField = static_cast<int>(item.itemID) < 0;
    if (!isSelectionField) item.itemHeight = MeasureText(" ").cy + kRowPadding;
}
