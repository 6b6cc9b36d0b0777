/*
 * Writes single deals and groups of deals into the same columns, and reads a row back as the terms
 * of an order. Rows are found by item data, which the caller hands out separately for deals and
 * for groups, so the grid has to be emptied between the two.
 */
#include "ledgerpane/deals/deal_grid.h"

#include "bus/codes/code_texts.h"
#include "bus/contracts/contract_lookup.h"
#include "bus/contracts/prices.h"
#include "ledgerpane/page/order_params.h"

void CDealGrid::ShowDeal(int itemData, const Deal& deal) {
    const int row = ShowRow(itemData, deal.kind, deal.quantity, deal.price);
    SetCellText(row, DealKey::Number, deal.number);
    SetCellText(row, DealKey::OrderNumber, deal.orderNumber);
    SetCellText(row, DealKey::TradingCode, deal.tradingCode);
    SetCellText(row, DealKey::Seat, deal.seat);
    SetCellText(row, DealKey::Time, deal.time);
}

void CDealGrid::ShowGroup(int itemData, const DealTotalRow& group) {
    // The columns that belong to a single deal, such as its number and time, are not written here.
    ShowRow(itemData, group.kind, group.quantity, group.AveragePrice());
}

int CDealGrid::ShowRow(int itemData, const DealKind& kind, int quantity, double price) {
    // Showing the same item data again rewrites its row, so a changed deal does not appear twice.
    int row = FindRowByData(itemData);
    if (row < 0) row = AppendRow(itemData);
    SetCellText(row, DealKey::Contract, kind.contract);
    SetCellText(row, DealKey::BuySell, kind.buySell);
    SetCellText(row, DealKey::OpenClose, kind.openClose);
    SetCellText(row, DealKey::Hedge, kind.hedge);
    SetCellText(row, DealKey::TradingDate, kind.tradingDate);
    SetCellText(row, DealKey::ExchangeName, kind.exchangeName);
    SetCellText(row, DealKey::Currency, GetCurrencyName(kind.currency));
    SetCellText(row, DealKey::Quantity, std::to_string(quantity));
    SetCellText(row, DealKey::Price, FormatPrice(price, GetPriceTick(kind.contract)));
    return row;
}

// Works from the texts in the cells and not from a Deal, so it serves both kinds of row. For a
// group the quantity is the sum: deals of 2 and 3 lots give an order of 5.
OrderTerms CDealGrid::OrderAt(int row) const {
    const std::string_view contract = TrimText(PeekCellText(row, DealKey::Contract));
    return COrderParams{.exchange = GetContractExchange(contract),
                        .seat = PeekCellText(row, DealKey::Seat),
                        .tradingCode = PeekCellText(row, DealKey::TradingCode),
                        .contract = contract,
                        .buySell = PeekCellText(row, DealKey::BuySell),
                        .openClose = PeekCellText(row, DealKey::OpenClose),
                        .quantity = PeekCellText(row, DealKey::Quantity),
                        .hedge = PeekCellText(row, DealKey::Hedge)}
        .Terms();
}
