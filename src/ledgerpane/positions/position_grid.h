#pragma once

#include <map>

#include "bus/records/frame_settings.h"
#include "ledgerpane/page/page_grid.h"
#include "ledgerpane/page/table_watch.h"
#include "ledgerpane/positions/position.h"

// The columns of the layout "QueryPosition". Open... figures count from the prices at which the lots were opened,
// Hold... figures from the previous settlement price for older lots.
enum class PositionKey {
    Contract,
    Direction,
    BuyLots,
    TodayBuyLots,
    SellLots,
    TodaySellLots,
    HoldProfit,
    OpenProfit,
    OpenAverage,
    HoldAverage,
    LastPrice,
    HoldGain,
    OpenGain,
    TradingCode,
    Hedge,
    Seat,
    ExchangeName,
    Currency,
};

// Follows the position table, and adds a subtotal row for each side.
class CPositionGrid : public PageGrid {
public:
    void OnTableChange(const TableEvent& event);
    // Empties the list until the table is refilled, or AbandonRefill shows it as it is.
    void AwaitRefill();
    void AbandonRefill();

    // Asks the gateway for the last prices of all listed contracts, and shows what they make. Blocks. A failure goes to
    // the hint bar.
    void RefreshLastPrices();
    // In the colours that the system settings have now: the directions, and the figures with their subtotals.
    void RecolorBuySell();
    void RecolorProfitLoss();

    // Copies, because pushes go on while the trader is asked something. Nothing for a subtotal row.
    std::optional<Position> PositionAt(int row) const;
    std::optional<Position> Find(const PositionId& id) const;

private:
    void Show(const RowBlock& tableRow, int index);
    void Remove(int index);
    void FinishRefill();
    void ShowDirection(int row, const Position& position);
    void ShowFigures(int row, const Position& position);
    void ShowProfit(int row, PositionKey key, double profit);
    void UpdateSubtotals();
    void UpdateSubtotal(bool longSide);

    std::map<int, Position> m_positions;  // by item data, which is the index in the table
    std::optional<PositionId> m_selectedBeforeRefill;
    SystemConfigParam m_colors;
    bool m_pricesFailed = false;  // since the last prices that arrived
};
