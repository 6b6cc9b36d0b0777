#pragma once

#include <optional>

#include "bus/contracts/prices.h"
#include "controls/button.h"
#include "controls/dialog.h"
#include "controls/labels.h"
#include "controls/price_edit.h"
#include "ledgerpane/orders/order_row.h"

// Why the text will not do as the new price; empty when it will. Price 0 makes a market order, which the day's limits
// do not bound; without them a price is not held against them.
std::string NewPriceFault(std::string_view contract, std::string_view price,
                          const std::optional<LimitPrices>& limits = std::nullopt);

// Asks for an order's new price, and has the frame cancel the order and send the rest again.
class CChangePriceDlg : public CxDialog {
public:
    CChangePriceDlg(OrderRowRecord order, CWnd* parent);

    bool PreTranslateMessage(MSG& message) override;

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;

private:
    void ChangePriceOrder();

    OrderRowRecord m_order;
    CxStatic m_description;
    CxStatic m_priceLabel;
    CxStatic m_quantityLabel;
    CxEditPrice m_price;
    CxEdit m_quantity;
    CxButton m_confirm;
    CxButton m_cancel;
};
