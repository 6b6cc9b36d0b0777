#pragma once

#include "ledgerpane/page/query_page.h"
#include "ledgerpane/related/related_orders.h"

enum class RelatedKey { Name, Number, State };

// The trader types an opening order's number, and sees its profit/loss order and the orders that this has placed.
class CQueryRelatedDlg : public CQueryPage {
public:
    enum Row { kOpeningRow, kClosingRow, kProfitLossRow, kStopLossRow, kTakeProfitRow };

    explicit CQueryRelatedDlg(CQueryMainDlg& window);

    bool OnPageActivate(int activate, int reserved) override;
    // The condition orders were queried, with success or not.
    void OnConditionReply();

protected:
    void InitPage() override;
    void LayOutContent(const CRect& area) override;
    bool OnNotify(NMHDR& header, LRESULT& result) override;

private:
    void InitGrid();
    std::string NumberIn(Row row) const;
    void SetOpeningNumber(std::string_view number);
    bool IsTyping() const;
    // Leaves the opening order's number as it is.
    void Show(const RelatedOrders& related);

    void OnRefresh();
    void OnClear();
    void OnModify();
    void OnCancelOpening();
    void OnCancelClosing() { CancelOrderIn(kClosingRow); }
    // Asks first. True when the request went out.
    bool CancelOrderIn(Row row);

    CxGrid m_grid;
    bool m_awaitsReply = false;
};
