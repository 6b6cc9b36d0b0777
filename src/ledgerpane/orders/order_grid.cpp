#include "ledgerpane/orders/order_grid.h"

#include "bus/calls/host_calls.h"
#include "bus/cells/order_cells.h"
#include "bus/codes/code_texts.h"
#include "bus/codes/trade_codes.h"
#include "bus/contracts/contract_lookup.h"
#include "bus/contracts/prices.h"
#include "ledgerpane/orders/change_price_dialog.h"
#include "ledgerpane/orders/order_cancels.h"

namespace {

using Column = std::pair<OrderKey, OrderCell>;

constexpr Column kTextColumns[] = {
    {OrderKey::Number, OrderCell::Number},
    {OrderKey::Contract, OrderCell::Contract},
    {OrderKey::BuySell, OrderCell::BuySellText},
    {OrderKey::OpenClose, OrderCell::OpenCloseText},
    {OrderKey::Quantity, OrderCell::Quantity},
    {OrderKey::DealtQuantity, OrderCell::DealtQuantity},
    {OrderKey::TradingCode, OrderCell::TradingCode},
    {OrderKey::ExchangeName, OrderCell::ExchangeName},
    {OrderKey::Seat, OrderCell::Seat},
    {OrderKey::OrderTime, OrderCell::OrderTime},
    {OrderKey::Remark, OrderCell::Remark},
    {OrderKey::ReportTime, OrderCell::ReportTime},
    {OrderKey::CancelTime, OrderCell::CancelTime},
    {OrderKey::Hedge, OrderCell::HedgeText},
    {OrderKey::Message, OrderCell::Message},
    {OrderKey::OrderingSeat, OrderCell::OrderingSeat},
};

constexpr Column kPriceColumns[] = {
    {OrderKey::Price, OrderCell::Price},
    {OrderKey::StopPrice, OrderCell::StopPrice},
    {OrderKey::DealPrice, OrderCell::DealPrice},
};

}  // namespace

void COrderGrid::FillRow(int row, const RowBlock& order) {
    const std::string_view contract = order[OrderCell::Contract];
    for (const auto& [key, cell] : kTextColumns) SetCellText(row, key, order[cell]);
    for (const auto& [key, cell] : kPriceColumns) SetCellText(row, key, FormatPriceByTick(contract, order[cell]));
    SetStatusCell(row, OrderKey::Status, order[OrderCell::StatusText], order[OrderCell::Status]);
    SetCellText(row, OrderKey::PriceType, OrderPriceTypeText(order[OrderCell::PriceType]));
    SetCellText(row, OrderKey::TimeCondition, ValidityText(order[OrderCell::TimeCondition]));
    SetCellText(row, OrderKey::Currency, GetContractCurrencyName(order[OrderCell::Exchange], contract));
    SetCellText(row, OrderKey::MinQuantity, std::to_string(order.Int(OrderCell::MinQuantity)));

    // Not every report repeats these two.
    const std::string_view source = order[OrderCell::Source], exchangeNumber = order[OrderCell::ExchangeNumber];
    if (!source.empty()) SetCellText(row, OrderKey::Source, OrderSourceText(source));
    if (!exchangeNumber.empty()) SetCellText(row, OrderKey::ExchangeNumber, exchangeNumber);
}

void COrderGrid::OrderAction(OrderRowAction action, int row) {
    if (action == OrderRowAction::Cancel) return CancelOrderInRow(*this, row);

    const RowChain order = OrderAt(row);
    if (!order) return;
    if (!IsCancellable((*order)[OrderCell::Status]) || !IsLimitOrder(*order)) {
        ShowVXMessageBox("提示", "此委托单不可改价下单!");
        return;
    }
    CChangePriceDlg(OrderRowRecord::Of(*order), this).DoModal();
}
