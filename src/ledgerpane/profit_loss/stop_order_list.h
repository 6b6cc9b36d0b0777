#pragma once

#include "controls/grid/grid.h"
#include "ledgerpane/page/table_watch.h"
#include "ledgerpane/profit_loss/stop_order.h"

enum class StopOrderKey {
    Number,
    Quantity,
    StopLoss,
    TrailingStop,
    TakeProfit,
    TriggerPriceType,
    TriggerCount,
    CloseMethod,
    CloseOffset,
    State,
};

// The profit/loss orders in force on one side of a contract. A row's item data is its index in their table.
class StopOrderList : public CxGrid {
public:
    StopOrderList(std::string contract, std::string direction)
        : m_contract(std::move(contract)), m_direction(std::move(direction)) {}

    // Lists what the table holds now.
    void Create(CWnd* parent, UINT id);
    void OnTableChange(const TableEvent& event);

    std::optional<StopOrder> OrderAt(int row) const;
    bool Lists(std::string_view number) const;
    // Of the listed orders in that ProfitLossState.
    int LotsInState(std::string_view state) const;

private:
    void Insert(const RowBlock& profitLoss, int index);
    void FillRow(int row, const RowBlock& profitLoss);

    std::string m_contract;
    std::string m_direction;
};
