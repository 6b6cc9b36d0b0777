#pragma once

#include "controls/title_tip.h"
#include "winkit/wnd.h"

// A narrow upright button that shows and hides what lies beside it. A click changes its state and then notifies the
// parent. Its arrow points right while the state is "shown".
class CxSplitterBar : public CWnd {
public:
    static constexpr int kWidth = 8;

    bool Create(CWnd& parent, bool shown);
    void MoveToColumn(int x);
    void SetState(bool shown);
    bool GetState() const { return m_shown; }
    bool IsToggle(const NMHDR& header) const { return m_hWnd && header.hwndFrom == m_hWnd && header.code == kToggled; }

    bool PreTranslateMessage(MSG& message) override;

protected:
    void OnPaint() override;
    void OnLButtonDown(UINT keys, CPoint point) override;
    void OnLButtonDblClk(UINT keys, CPoint point) override { OnLButtonDown(keys, point); }
    void OnLButtonUp(UINT keys, CPoint point) override;

private:
    static constexpr UINT kToggled = 0;

    CZTitleTip m_tip;
    bool m_shown = true;
};
