#pragma once

#include "ledgerpane/page/exchange_filter.h"
#include "ledgerpane/page/query_page.h"

// The columns of the layout "QueryContract".
enum class ContractKey {
    Exchange,
    ExchangeName,
    VarietyName,
    VarietyCode,
    Code,
    Name,
    Multiplier,
    DeliveryMonth,
    PriceTick,
    Currency,
};

// The tradable contracts. A double click prepares an order that buys the contract.
class CQueryContractDlg : public CQueryPage {
public:
    explicit CQueryContractDlg(CQueryMainDlg& window);

    void Query() override;

protected:
    void InitPage() override;

private:
    void AppendContract(const RowBlock& contract);
    void ShowRates();

    ExchangeFilter m_filter;
    PageGrid m_grid;
};
