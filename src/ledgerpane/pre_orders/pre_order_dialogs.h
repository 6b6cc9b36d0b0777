#pragma once

#include <vector>

#include "controls/price_edit.h"
#include "ledgerpane/page/action_dialog.h"
#include "ledgerpane/pre_orders/pre_order_item.h"

// A dialog in which a pre-order's price and lots can be changed.
class PreOrderDialog : public ActionDialog {
public:
    using ActionDialog::ActionDialog;

protected:
    using Check = std::optional<PreOrderFault> (*)(const COrderParams&);

    void BindFields(int priceId, int quantityId, const COrderParams& order);
    // Puts the fields into the order. A fault is shown, and its field gets the focus.
    bool ReadFields(COrderParams& order, Check check);

    CxEditPrice m_price;
    CxEdit m_quantity;
};

// Sends one pre-order, whose price and lots may still be changed, or several in the order given.
class CSendPreOrderDlg : public PreOrderDialog {
public:
    CSendPreOrderDlg(std::vector<PreOrderItem> selection, CWnd* parent);

    // The send button's way: the dialog shows only if the trader has orders confirmed, or a single pre-order cannot
    // go as it is.
    void Run();
    // A double click's way: the dialog always shows. Two quick clicks on a row's check box make a double click too.
    void Ask();

protected:
    bool OnInitDialog() override;

private:
    void OnSend();
    void Send() const;

    std::vector<PreOrderItem> m_selection;
    bool m_single;
    CFont m_warningFont;
};

class CModifyPreOrderDlg : public PreOrderDialog {
public:
    CModifyPreOrderDlg(PreOrderItem item, CWnd* parent);

protected:
    bool OnInitDialog() override;

private:
    void OnConfirm();

    PreOrderItem m_item;
};
