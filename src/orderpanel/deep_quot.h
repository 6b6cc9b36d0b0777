#pragma once

#include "controls/title_tip.h"
#include "orderpanel/order_input_interface.h"
#include "orderpanel/skinvault.h"

// Five levels of a contract's book. A click on a price offers the panel the order that would trade with it. Without a
// quotation service it polls the gateway. As long as it has no window it does nothing.
class CvxDeepQuot : public CresDeepQuot {
public:
    explicit CvxDeepQuot(CvxOrderInputInterface& panel) : m_panel(panel) {}

    void SetContract(std::string_view contract);
    // The quote of another contract is ignored.
    void ShowQuotation(const QuoteRecord& quote);
    // Also forgets the contract.
    void Clear();
    // The quote goes on to the panel's OnQuotationUpdate.
    void QueryAndShow();

    bool PreTranslateMessage(MSG& message) override;

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void OnTimer(UINT_PTR id) override;

private:
    void ShowLastPrice(const QuoteRecord& quote, double tick);
    void OfferOrder(std::string_view buySell, std::string_view price);

    CvxOrderInputInterface& m_panel;
    CZTitleTip m_rowTip;
    CFont m_titleFont;
    CFont m_changeFont;
    std::string m_contract;
};
