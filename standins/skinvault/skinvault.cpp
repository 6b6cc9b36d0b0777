// A stand-in for the broker's Skinvault library. Its templates are in resources/skinvault.rc.
#include "orderpanel/skinvault.h"

CresOrderInput::CresOrderInput() = default;
CresOrderInput::~CresOrderInput() = default;

// Ties the dialog's controls to the member objects by resource id, before the base class does its
// own initialisation and decides the result. A control added to the template needs a member and a
// line here to be reachable through this class.
bool CresOrderInput::OnInitDialog() {
    BindControl(IDC_ORDER_CONTRACT, m_contractBox);
    BindControl(IDC_ORDER_TRADING_CODE, m_tradingCodeBox);
    BindControl(IDC_ORDER_BUY_SELL, m_buySellBox);
    BindControl(IDC_ORDER_OPEN_CLOSE, m_openCloseBox);
    BindControl(IDC_ORDER_HEDGE, m_hedgeBox);
    BindControl(IDC_ORDER_PRICE, m_price);
    BindControl(IDC_ORDER_QUANTITY, m_quantity);
    BindControl(IDC_ORDER_PRICE_LABEL, m_priceLabel);
    BindControl(IDC_ORDER_CONTRACT_LABEL, m_contractLabel);
    BindControl(IDC_ORDER_TRADING_CODE_LABEL, m_tradingCodeLabel);
    BindControl(IDC_ORDER_BUY_SELL_LABEL, m_buySellLabel);
    BindControl(IDC_ORDER_OPEN_CLOSE_LABEL, m_openCloseLabel);
    BindControl(IDC_ORDER_QUANTITY_LABEL, m_quantityLabel);
    return CxDialog::OnInitDialog();
}

CresDeepQuot::CresDeepQuot() = default;
CresDeepQuot::~CresDeepQuot() = default;

bool CresDeepQuot::OnInitDialog() {
    for (int level = 0; level < kLevelCount; ++level) {
        // The ids run downwards as the level rises: level 0 takes IDC_DEPTH_ASK1 and level 2 takes
        // IDC_DEPTH_ASK1 - 2. The resource ids of each of the four columns must stay consecutive
        // in that order.
        BindControl(IDC_DEPTH_ASK1 - level, m_asks.prices[level]);
        BindControl(IDC_DEPTH_BID1 - level, m_bids.prices[level]);
        BindControl(IDC_DEPTH_ASK_VOLUME1 - level, m_asks.volumes[level]);
        BindControl(IDC_DEPTH_BID_VOLUME1 - level, m_bids.volumes[level]);
    }
    BindControl(IDC_DEPTH_TITLE, m_title);
    BindControl(IDC_DEPTH_VARIETY, m_variety);
    BindControl(IDC_DEPTH_ASK_TOTAL, m_asks.total);
    BindControl(IDC_DEPTH_BID_TOTAL, m_bids.total);
    BindControl(IDC_DEPTH_LAST, m_last);
    BindControl(IDC_DEPTH_CHANGE, m_change);
    BindControl(IDC_DEPTH_UPPER_LIMIT, m_upperLimit);
    BindControl(IDC_DEPTH_LOWER_LIMIT, m_lowerLimit);
    // The captions take rising ids in array order, so the third one gets IDC_DEPTH_FIRST_CAPTION +
    // 2. Their ids must stay without gaps.
    int id = IDC_DEPTH_FIRST_CAPTION;
    for (CxStatic& caption : m_captions) BindControl(id++, caption);
    return CxDialog::OnInitDialog();
}
