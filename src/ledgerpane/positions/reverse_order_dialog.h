#pragma once

#include <array>
#include <optional>

#include "bus/calls/linked_orders.h"
#include "bus/contracts/prices.h"
#include "controls/button.h"
#include "controls/dialog.h"
#include "controls/labels.h"
#include "controls/price_edit.h"
#include "controls/title_tip.h"

// Why the two legs cannot be sent; empty when they can. Price 0 makes a market order, which the day's limits do not
// bound; without them a price is not held against them.
std::string ReverseFault(const OrderTerms& closing, const OpeningLeg& opening,
                         const std::optional<LimitPrices>& limits = std::nullopt);

// Shows both legs of a reverse for editing, and sends them.
class CReverseOrderDlg : public CxDialog {
public:
    CReverseOrderDlg(OrderTerms closing, CWnd* parent);

    bool PreTranslateMessage(MSG& message) override;

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;

private:
    bool MoveFocusByArrow(WPARAM key);
    void Send();

    OrderTerms m_closing;
    std::array<CxStatic, 5> m_labels;
    CPriceStepEdit m_closePrice;
    CPriceStepEdit m_closeLots;
    CPriceStepEdit m_openPrice;
    CPriceStepEdit m_openLots;
    CxButton m_send;
    CxButton m_cancel;
    CZTitleTip m_sendTip;
};
