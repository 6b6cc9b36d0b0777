#pragma once

#include "controls/code_box.h"
#include "controls/price_edit.h"
#include "ledgerpane/page/action_dialog.h"
#include "ledgerpane/profit_loss/stop_order_list.h"
#include "ledgerpane/profit_loss/stop_order_requests.h"

// Lists a position's stop orders, and adds, changes or deletes one. It opens with `selected` in its fields.
class CStopSettingDlg : public ActionDialog {
public:
    CStopSettingDlg(OrderTerms position, StopOrder selected, StopOrderRequests& requests, CWnd* parent);

    // Of the profit/loss order table.
    void OnTableChange(const TableEvent& event);
    // No stop order is placed or changed while one of unknown outcome awaits the query that shows it.
    void UpdateButtons();

protected:
    bool OnInitDialog() override;

private:
    void InitFields();
    void InitList();
    void ExplainBasePrice();
    void ShowLotCounts();

    void Select(const StopOrder& order);
    void OnCloseMethodChange();
    // Nothing, after telling the trader, when the fields will not do. `replaced` is the number of the stop order that
    // it is to replace; empty for a new one.
    std::optional<StopOrder> ReadCheckedOrder(std::string_view noQuantity, std::string_view replaced) const;

    void OnAdd();
    void OnModify();
    void OnDelete();

    OrderTerms m_position;
    StopOrder m_selected;
    StopOrderRequests& m_requests;

    CFont m_fieldFont;
    CxEditPrice m_stopLoss;
    CxEditPrice m_takeProfit;
    CxEditPrice m_trailingStop;
    CxEditPrice m_quantity;
    CxEditPrice m_triggerCount;
    CxEditPrice m_closeOffset;
    CodeBox m_triggerPrice;
    CodeBox m_closeMethod;
    StopOrderList m_list;
};
