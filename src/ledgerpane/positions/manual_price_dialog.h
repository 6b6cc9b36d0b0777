#pragma once

#include "controls/button.h"
#include "controls/dialog.h"
#include "controls/labels.h"
#include "controls/price_edit.h"
#include "ledgerpane/positions/position.h"

// Asks for the price of a quick close or lock when the market has none on that side.
class CManualPriceDlg : public CxDialog {
public:
    CManualPriceDlg(Position position, CWnd* parent);

    // Nothing when the trader cancels.
    std::optional<std::string> Ask();

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;

private:
    void Confirm();

    Position m_position;
    std::optional<std::string> m_answer;
    CxStatic m_message;
    CxStatic m_priceLabel;
    CxEditPrice m_price;
    CxButton m_confirm;
    CxButton m_cancel;
};
