/*
 * Declares the single-leg panel, whose overrides pass each new price through the attribute dialog
 * so that a market type keeps its price of 0.
 */
#pragma once

#include "bus/calls/linked_orders.h"
#include "stopguard/common/exchange_order_panel.h"
#include "stopguard/single_leg/exchange_order_attr_dlg.h"

// Sends an order for one contract with the exchange's own attributes.
class CSingleOrderPanel : public ExchangeOrderPanel {
public:
    explicit CSingleOrderPanel(COrderWindowDlg& window);

    void SetOrderInput(const OrderInputRecord& order) override;
    using ExchangeOrderPanel::OnContractChanged;
    int OnContractChanged(std::string_view exchange, std::string_view contract) override;
    void OnDirectionChanged(std::string_view buySell) override;
    void OnQuotationUpdate(const QuoteRecord& quote) override;

protected:
    bool OnInitDialog() override;
    AttributeDialog& Attributes() override { return m_attributes; }
    void TakeProposal(OrderInputRecord order, const QuoteRecord& quote) override;
    void OnSend() override;
    void OnReset() override;
    void OfferNextOrder() override;

private:
    // Empty when a check refused the order or the contract's limit prices could not be had;
    // nothing may be sent then.
    std::optional<LinkedOrder> ReadOrder();

    // Works on this panel: it writes to the panel's input and locks its price field.
    CExchangeOrderAttrDlg m_attributes{*this};
};
