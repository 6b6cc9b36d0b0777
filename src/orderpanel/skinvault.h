// What the order panels expect of the Skinvault library: two dialogs that bind their controls in OnInitDialog.
#pragma once

#include "controls/dialog.h"
#include "controls/price_edit.h"
#include "orderpanel/controls/hover_static.h"
#include "orderpanel/controls/order_boxes.h"
#include "orderpanel/controls/price_button.h"
#include "resources/skinvault_ids.h"

// For the template IDD_ORDER_INPUT.
class CresOrderInput : public CxDialog {
public:
    CresOrderInput();
    ~CresOrderInput() override;

protected:
    bool OnInitDialog() override;

    CxComboBox m_contractBox;
    CxComboBox m_tradingCodeBox;
    CColorComboBS m_buySellBox;
    COpenCloseComboBox m_openCloseBox;
    CxComboBox m_hedgeBox;
    CxEditPrice m_price;
    CxEditPrice m_quantity;
    CxPriceButton m_priceLabel;
    CxPriceButton m_contractLabel;
    CxPriceButton m_tradingCodeLabel;
    CxPriceButton m_buySellLabel;
    CxPriceButton m_openCloseLabel;
    CxPriceButton m_quantityLabel;
};

// For the template IDD_DEPTH_QUOTATION.
class CresDeepQuot : public CxDialog {
public:
    static constexpr int kLevelCount = 5;

    CresDeepQuot();
    ~CresDeepQuot() override;

protected:
    // One side of the book; index 0 is its best price.
    struct Side {
        CxHoverStatic prices[kLevelCount];
        CxStatic volumes[kLevelCount];
        CxStatic total;
    };

    bool OnInitDialog() override;

    CxStatic m_title;
    CxStatic m_variety;
    Side m_asks;
    Side m_bids;
    CxHoverStatic m_last;
    CxStatic m_change;
    CxStatic m_upperLimit;
    CxStatic m_lowerLimit;

private:
    CxStatic m_captions[IDC_DEPTH_LAST_CAPTION - IDC_DEPTH_FIRST_CAPTION + 1];
};
