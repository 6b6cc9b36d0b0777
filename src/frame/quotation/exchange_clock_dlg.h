#pragma once

#include "controls/arrow_button.h"
#include "controls/labels.h"
#include "controls/title_tip.h"
#include "frame/panes/frame_pane.h"
#include "frame/quotation/exchange_clocks.h"

// Shows the exchanges' clocks in turn, or the one that the trader has pinned with a click. Its arrow lists them all.
// It stays blank when the server did not give the times.
class CExchangeClockDlg : public CFramePane {
public:
    // The empty seat stands for all exchanges.
    void OnTradeStatusChanged(std::string_view seat, std::string_view state);

    bool PreTranslateMessage(MSG& message) override;

protected:
    bool OnInitDialog() override;
    void RecalcLayout() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void OnTimer(UINT_PTR id) override;

private:
    void ShowTimes();
    void SetPinned(bool pinned);
    void OpenList();

    CArrowButton m_listButton;
    CxRadioBox m_clockText;
    CZTitleTip m_tip;
    MenuHandle m_openList;
    ExchangeClocks m_clocks;
    int m_shown = 0;
    bool m_pinned = false;
};
