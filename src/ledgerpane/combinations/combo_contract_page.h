#pragma once

#include "ledgerpane/page/exchange_filter.h"
#include "ledgerpane/page/query_page.h"

// The columns of the layout "QueryConbineContract".
enum class ComboContractKey {
    Exchange,
    ExchangeName,
    Kind,
    Code,
    LegCount,
    Leg1,
    Leg1Ratio,
    Leg2,
    Leg2Ratio,
    MaxQuantity,
    PriceTick,
};

// The combination contracts. A double click prepares an order that buys the combination.
class CQueryComboContractDlg : public CQueryPage {
public:
    explicit CQueryComboContractDlg(CQueryMainDlg& window);

    // Sends no request: the page shows what the table set holds.
    void Query() override;
    bool OnPageActivate(int activate, int reserved) override;

protected:
    void InitPage() override;

private:
    void FillRow(int row, const CombineContractRecord& combination);
    void PrepareOrder(int row);

    ExchangeFilter m_filter;
    PageGrid m_grid;
};
