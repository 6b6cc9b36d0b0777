#pragma once

#include "controls/button.h"
#include "controls/dialog.h"
#include "controls/labels.h"
#include "controls/price_edit.h"
#include "ledgerpane/open_trigger/open_trigger_record.h"

// Asks for the new price and lots of an open-trigger order. It works on a copy.
class CModifyOpenTriggerDlg : public CxDialog {
public:
    CModifyOpenTriggerDlg(const OpenTriggerRecord& order, CWnd* parent);

    const OpenTriggerRecord& Order() const { return m_order; }
    bool PreTranslateMessage(MSG& message) override;

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;

private:
    void Confirm();
    void Refuse(std::string_view reason, const WindowRef& field);

    OpenTriggerRecord m_order;
    CxStatic m_description;
    CxStatic m_priceLabel;
    CxStatic m_quantityLabel;
    CxEditPrice m_price;
    CxEditPrice m_quantity;
    CxButton m_confirm;
    CxButton m_cancel;
};
