#pragma once

#include "bus/records/order_texts.h"
#include "controls/price_edit.h"
#include "stopguard/common/attribute_dialog.h"

// The price type, time condition, trigger price and minimum quantity of an order, as far as its exchange has them.
class CExchangeOrderAttrDlg : public AttributeDialog {
public:
    using AttributeDialog::AttributeDialog;

    void SetContractTick(std::string_view contract);
    // Offers the exchange's choices; without one, none.
    void FillOrderTypes(std::string_view exchange);
    // Empties the trigger price and the minimum quantity.
    void ResetAttributes();
    // Without choices, a limit order that is good for the day.
    OrderOptions GetAttributes() const;
    // With a market type the input's price is 0 and cannot be changed.
    void ApplyTypeToPrice();

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void UpdateFields() override;

private:
    std::string_view PriceType() const;
    void OnOrderTypeChanged();

    std::string m_exchange;
    bool m_wasAtMarket = false;
    CxPriceButton m_typeLabel;
    CxPriceButton m_validityLabel;
    CxPriceButton m_triggerLabel;
    CxPriceButton m_minimumLabel;
    CodeBox m_type;
    CodeBox m_validity;
    CxEditPrice m_triggerPrice;
    CxEditPrice m_minQuantity;
};
