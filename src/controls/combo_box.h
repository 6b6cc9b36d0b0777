#pragma once

#include <vector>

#include "controls/edit.h"

// A combo box whose entries have colours of their own. Its template must say CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS and
// not CBS_SORT: Windows reads these only at creation. Fill it through this class; the entries' item data is the
// caller's.
class CxComboBox : public CComboBox, public ColoredWindow {
public:
    static constexpr size_t kMaxTextLength = 63;

    bool Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

    // The text colour also replaces that of every entry, unless it is kDefaultColor.
    void SetNormalColors(COLORREF text, COLORREF back, bool redraw = true);
    void SetSelectedColors(COLORREF text, COLORREF back, bool redraw = true);
    COLORREF GetNormalTextColor() const { return m_normal.text; }
    COLORREF GetNormalBackColor() const { return m_normal.back; }
    COLORREF GetSelectedTextColor() const { return m_selected.text; }
    COLORREF GetSelectedBackColor() const { return m_selected.back; }

    // An entry with a colour of its own takes the box out of the colour scheme.
    int AddString(std::string_view text, COLORREF color = kDefaultColor, COLORREF selectedColor = kDefaultColor);
    int InsertString(int index, std::string_view text, COLORREF color = kDefaultColor,
                     COLORREF selectedColor = kDefaultColor);
    // Keeps the selection, and returns it; 0 for an index outside the list.
    int DeleteString(int index);
    int ResetContent();
    int SetCurSel(int index);
    // Selects the entry with exactly that text, searching from `start` and wrapping round; -1 when there is none.
    int SelectString(int start, std::string_view text);
    // Empty for an index outside the list.
    std::string GetItemText(int index) const { return IsItem(index) ? m_items[index].text : std::string(); }

    // Has no window in a drop-down list.
    CxEdit& GetEdit() { return m_edit; }

    void TakeColors(const ControlColorScheme& scheme) override;

protected:
    void PreSubclassWindow() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void DrawItem(const DRAWITEMSTRUCT& item) override;
    void MeasureItem(MEASUREITEMSTRUCT& item) override;

private:
    struct Item {
        std::string text;
        COLORREF color;
        COLORREF selectedColor;
    };

    int ItemCount() const { return static_cast<int>(m_items.size()); }
    bool IsItem(int index) const { return index >= 0 && index < ItemCount(); }
    void SetColors(ColorPair& slot, COLORREF Item::*itemColor, ColorPair colors, bool redraw);
    void ShowInEdit(int index);

    std::vector<Item> m_items;  // parallel to the list
    CxEdit m_edit;
    ColorPair m_normal{kBlack, kWhite};
    ColorPair m_selected{kWhite, RGB(0, 0, 255)};
};
