#pragma once

#include "controls/dialog.h"
#include "tickets/plainticket/plainticket_panel.h"
#include "tickets/plainticket/splitter_bar.h"

// The normal order area: the account window on the left, and on the right the order panel, which can be folded away.
// Whether it is shown is the frame's knowledge, so that its menus and this window agree.
class CPlainticketDlg : public CxDialog {
public:
    CPlainticketPanel& Panel() { return m_panel; }

    // Both do nothing while the area is disabled.
    void ShowInbuiltPanel() { RequestPanel(true); }
    void HideInbuiltPanel() { RequestPanel(false); }
    // The area is disabled while a special-order window is open.
    void EnableArea();
    void DisableArea();
    // Alt with 1 to 9 or A to E selects a page of the account window; false for any other key.
    bool OnHostKey(int message, int key);

    void OnWindowShow() override;
    void OnWindowHide() override;

protected:
    bool OnInitDialog() override;
    void OnDestroy() override;
    void OnSize(UINT type, int width, int height) override;
    bool OnNotify(NMHDR& header, LRESULT& result) override;

private:
    void RequestPanel(bool show);
    void SwitchPanel(bool show);
    void ShowPanel(bool show);
    void Relayout();

    CxSplitterBar m_bar;
    CPlainticketPanel m_panel{[this] { Relayout(); }};
};
