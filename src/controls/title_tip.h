#pragma once

#include <vector>

#include "winkit/gdi.h"
#include "winkit/wnd.h"

// A tip that appears below the pointer once that has rested over the owner, and goes when it moves or clicks.
class CZTitleTip : public CWnd {
public:
    CZTitleTip();

    // The owner need not have its window yet, but must outlive the tip. The tip's own window, a pop-up, is made when
    // the pointer first moves over the owner or the tip is first shown: dozens of tips wait in a terminal that opens.
    virtual bool CreateTipLines(CWnd* owner, const std::vector<std::string>& lines, UINT delayMs);
    virtual bool CreateTip(CWnd* owner, std::string_view text, UINT delayMs);
    void SetText(std::string_view text);
    int SetLines(const std::vector<std::string>& lines);

    // The owner passes on its mouse messages, usually from PreTranslateMessage.
    void RelayEvent(const MSG& message);
    // The pointer's position on the screen.
    void ShowAt(int x, int y);
    void Hide() { ShowWindow(SW_HIDE); }
    bool DestroyWindow() override;

protected:
    void OnTimer(UINT_PTR id) override;
    void OnPaint() override;
    void OnDestroy() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool MakeWindow();
    void StopWatching();

    CWnd* m_tipOwner = nullptr;
    bool m_wanted = false;  // created, but still without a window
    CFont m_font;
    std::string m_text;  // the lines, joined by line feeds
    UINT m_delayMs = 0;
    DWORD m_lastMoveTick = 0;
    CPoint m_lastCursor;
    bool m_watching = false;
    bool m_shownThisRest = false;
    bool m_justShown = false;  // showing a window makes Windows send a mouse move, which must not hide the tip
};
