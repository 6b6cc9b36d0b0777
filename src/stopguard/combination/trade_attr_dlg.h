#pragma once

#include "stopguard/common/attribute_dialog.h"

// The time condition of a combination order.
class CTradeAttrDlg : public AttributeDialog {
public:
    using AttributeDialog::AttributeDialog;

    // Offers these Validity codes, one character each, and keeps the choice if it can.
    void FillTradeAttrs(std::string_view codes);
    // Empty when none is offered.
    std::string_view GetTradeAttr() const { return m_validity.Code(); }

protected:
    bool OnInitDialog() override;
    void UpdateFields() override { m_validity.EnableWindow(m_validity.GetCount() > 1 && !m_label.GetState()); }

private:
    CxPriceButton m_label;
    CodeBox m_validity;
};
