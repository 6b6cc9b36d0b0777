#pragma once

#include "services/settlesheet/paged_statement.h"
#include "winkit/wnd.h"

// Shows one page of a statement: whole, or enlarged to the window's width with a scroll bar.
class CViewPrintPreview : public CWnd {
public:
    explicit CViewPrintPreview(const PagedStatement& pages) : m_pages(pages) {}

    bool Create(CWnd& parent, UINT id);
    int GetPage() const { return m_page; }
    // A page beyond either end stands for that end.
    void ShowPage(int page);
    bool IsEnlarged() const { return m_enlarged; }
    void SetEnlarged(bool enlarged);

protected:
    void OnPaint() override;
    bool OnEraseBkgnd(CDC&) override { return true; }
    void OnSize(UINT type, int width, int height) override;
    void OnVScroll(UINT code, int position, HWND bar) override;
    void OnMouseWheel(UINT keys, int delta, CPoint screenPoint) override;

private:
    CSize PaperSize() const;
    void Render();
    void ScrollTo(int offset);

    const PagedStatement& m_pages;
    int m_page = 0;
    bool m_enlarged = false;
    int m_offset = 0;  // pixels scrolled out at the top
    CBitmap m_picture;
};
