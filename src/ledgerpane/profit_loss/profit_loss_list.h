/*
 * Declares the column keys and the list that binds them to the profit/loss order table: the base
 * class is given the table, and FillRow supplies the texts for a row.
 */
#pragma once

#include "ledgerpane/page/table_list.h"

// The columns of the layout "QueryYS".
enum class ProfitLossKey {
    // A key added here stays blank until FillRow writes it.
    Number,
    OpenOrderNumber,
    State,
    ConditionNumbers,
    Contract,
    BuySell,
    Price,
    Quantity,
    PriceBase,
    TakeProfit,
    StopLoss,
    TakeProfitEstimate,
    StopLossEstimate,
    TriggerPriceType,
    CloseMethod,
    CloseOffset,
    TradingCode,
    Exchange,
    Seat,
    Hedge,
    TrailingStop,
    TriggerCount,
    Currency,
};

// The profit/loss page's list.
class ProfitLossList : public TableList {
public:
    ProfitLossList() : TableList(kProfitLossOrderTable) {}

protected:
    void FillRow(int row, const RowBlock& profitLoss) override;
};
