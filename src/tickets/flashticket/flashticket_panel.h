#pragma once

#include "tickets/common/ticket_panel.h"
#include "winkit/common_controls.h"

// The pop-up window's ticket, with the controls that make that window translucent. When it goes, the contract that was
// current before it becomes so again.
class CFlashticketPanel : public TicketPanel {
public:
    CFlashticketPanel();

    // The window is closing: the input is cleared and hears no more quotes.
    void Close();

protected:
    bool OnInitDialog() override;
    void OnDestroy() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    bool OnNotify(NMHDR& header, LRESULT& result) override;

    void ShowPreOrderFailure(std::string_view text) override;

private:
    void OnTransparencyCheck();
    void OnTransparencyLevel();
    void ShowTransparency(const PopupWindowAttr& attributes);

    CxCheckBox m_transparent;
    CSliderCtrl m_level;
};
