#pragma once

#include "controls/price_edit.h"
#include "ledgerpane/open_trigger/open_trigger_record.h"
#include "ledgerpane/page/action_dialog.h"

// Asks for the new price and lots of an open-trigger order. It works on a copy.
class CModifyOpenTriggerDlg : public ActionDialog {
public:
    CModifyOpenTriggerDlg(const OpenTriggerRecord& order, CWnd* parent);

    const OpenTriggerRecord& Order() const { return m_order; }
    bool PreTranslateMessage(MSG& message) override;

protected:
    bool OnInitDialog() override;

private:
    void Confirm();
    void Refuse(std::string_view reason, const WindowRef& field);

    OpenTriggerRecord m_order;
    CxEditPrice m_price;
    CxEditPrice m_quantity;
};
