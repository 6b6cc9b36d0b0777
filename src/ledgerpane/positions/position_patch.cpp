#include "ledgerpane/positions/position_patch.h"

#include "bus/calls/frame_calls.h"
#include "bus/calls/table_calls.h"
#include "bus/cells/position_cells.h"
#include "bus/displacement.h"
#include "bus/records/global_tables.h"
#include "ledgerpane/positions/position.h"
#include "requests/account_queries.h"
#include "requests/reply.h"
#include "requests/row_checks.h"

namespace {

using enum PositionCell;

constexpr PositionCell kLotCells[] = {BuyQuantity, TodayBuyQuantity, SellQuantity, TodaySellQuantity};

// The table knows a position by contract, trading code and direction alone; hedge and seat may still differ.
bool IsAmbiguous(const RowChain& stored, const RowChain& fresh) {
    if (stored.Count() > 1 || fresh.Count() > 1) return true;
    return stored && fresh && PositionId::Of(*stored) != PositionId::Of(*fresh);
}

RowChain ClosedCopyOf(const RowBlock& position) {
    RowChain closed = RowChain::CopyOf(position);
    if (closed) {
        for (const PositionCell cell : kLotCells) closed->Set(cell, 0);
    }
    return closed;
}

void PatchSubtotal(std::string_view direction, const RowChain& before, const RowBlock& after) {
    const std::string_view label = direction == BuySell::kBuy ? kBuySubtotalLabel : kSellSubtotalLabel;
    const RowChain subtotal =
        GetTableRecord(kPositionTable, {{Label, label}, {PositionCell::TradingCode, ""}, {Direction, direction}});
    if (!subtotal) return;
    for (const PositionCell cell : kLotCells) {
        const int change = after.Int(cell) - (before ? before->Int(cell) : 0);
        if (change != 0) subtotal->Set(cell, subtotal->Int(cell) + change);
    }
    ModifyTableRecord(kPositionTable, *subtotal, {Label, PositionCell::TradingCode, Direction});
}

}  // namespace

PatchResult PatchPosition(const PendingPositionChange& change, std::string_view listMode) {
    const bool opens = change.openClose == OpenClose::kOpen;
    const std::string_view direction = opens ? std::string_view(change.buySell) : OppositeBuySell(change.buySell);

    std::string error;
    const OwnedRequest reply = QueryPositionsSync({.listMode = listMode,
                                                   .tradingCode = change.tradingCode,
                                                   .contract = change.contract,
                                                   .direction = direction,
                                                   .withoutSubtotals = true},
                                                  error);
    if (!reply) {
        if (IsDisplacement(error)) return PatchResult::NeedsFullQuery;
        SetHintText(HintType::Error, error);
        return PatchResult::Failed;
    }
    std::optional<RowChain> fresh = ReadListRows(*reply, ListLayout(kPositionCellCount), error,
                                                 {FaultOfPositionRow, KeyOfPositionRow, UnknownContractOfPosition});
    if (!fresh) {
        SetHintText(HintType::Error, error);
        return PatchResult::Failed;
    }

    const RowChain stored = GetTableRecord(
        kPositionTable,
        {{Contract, change.contract}, {PositionCell::TradingCode, change.tradingCode}, {Direction, direction}});
    if (IsAmbiguous(stored, *fresh)) return PatchResult::NeedsFullQuery;
    if (!*fresh && (opens || !stored)) return PatchResult::Done;

    const RowChain position = *fresh ? std::move(*fresh) : ClosedCopyOf(*stored);
    if (!position || !ModifyPositionRecord(*position)) return PatchResult::Failed;
    PatchSubtotal(direction, stored, *position);
    return PatchResult::Done;
}
