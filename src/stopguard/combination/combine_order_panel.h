#pragma once

#include "requests/combinations.h"
#include "stopguard/combination/trade_attr_dlg.h"
#include "stopguard/common/exchange_order_panel.h"

// Sends an order for one of the exchange's combinations. Its price is a spread, which may be zero or negative.
class CCombineOrderPanel : public ExchangeOrderPanel {
public:
    explicit CCombineOrderPanel(COrderWindowDlg& window);

    void ShowCombinationQuantities(const OpenCloseLots& lots);

    void ResetPanel() override;
    // The input keeps its order.
    void OnWindowHide() override { RestoreCurrentContract(); }
    void SetOrderInput(const OrderInputRecord& order) override;
    std::vector<ContractListRow> GetContractList() override;
    QuotePrices GetQuotePrices(std::string_view exchange, std::string_view contract) override;
    using ExchangeOrderPanel::OnContractChanged;
    int OnContractChanged(std::string_view exchange, std::string_view contract) override;
    int OnContractQuotation(bool isCombination, std::string_view exchange, std::string_view contract,
                            ContractReport report) override;
    // Asks the gateway for the quantities, and waits for them.
    void OnOrderInputChanged(const OrderInputRecord* order) override;
    void OnQuotationUpdate(const QuoteRecord& quote) override;

protected:
    bool OnInitDialog() override;
    AttributeDialog& Attributes() override { return m_timeCondition; }
    void OnSend() override;
    void OfferNextOrder() override { PrepareNextOrder({.next = NextOrder::OppositeWithoutCloseToday}); }

private:
    void ResetHedgeList();
    std::optional<CombinationTerms> ReadOrder();

    CTradeAttrDlg m_timeCondition{*this};
};
