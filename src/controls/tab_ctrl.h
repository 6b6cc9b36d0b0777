#pragma once

#include <array>

#include "controls/colors.h"
#include "winkit/common_controls.h"
#include "winkit/dialog.h"
#include "winkit/gdi.h"

// A tab control that lays out, shows and hides its pages. The pages are its child windows but belong to their creator,
// which also calls SelectPage when it gets TCN_SELCHANGE. A page may get its window after its tab.
class CxTabCtrl : public CTabCtrl, public ColoredWindow {
public:
    static constexpr int kMaxPages = 32;

    void SetColors(COLORREF text, COLORREF selectedText, COLORREF back, bool redraw = true);
    void SetFont(const LOGFONTA& font, bool redraw = true);

    // Returns the tab's index; 0, and no tab, when the slot is out of range or taken.
    int InsertPage(int index, const TCITEMA& tab, CDialog* page);
    int InsertPage(int index, std::string_view text, CDialog* page);
    void DeleteAllPages();
    CDialog* GetPage(int index) const { return IsSlot(index) ? m_pages[index] : nullptr; }
    int GetCurrentPage() const { return m_current; }

    // False, and nothing changes, for an index without a tab.
    bool SelectPage(int index);
    // The control's own window came into or went out of view: these pass that on to the current page's hooks.
    void ShowCurrentPage();
    void HideCurrentPage();

    void TakeColors(const ControlColorScheme& scheme) override;

protected:
    void PreSubclassWindow() override;
    void OnSize(UINT type, int width, int height) override;
    bool OnEraseBkgnd(CDC& dc) override;
    void DrawItem(const DRAWITEMSTRUCT& item) override;

private:
    static bool IsSlot(int index) { return index >= 0 && index < kMaxPages; }
    void LayOutPages();

    std::array<CDialog*, kMaxPages> m_pages{};
    int m_current = -1;
    COLORREF m_textColor = kBlack;
    COLORREF m_selectedTextColor = RGB(10, 100, 255);
    COLORREF m_backColor = kDialogBackColor;
    CFont m_font;
};
