#include "frame/quotation/quot_grid.h"

#include <algorithm>

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/text.h"
#include "frame/quotation/order_input.h"
#include "resources/quotation_ids.h"

namespace {

enum Command : UINT { ConditionOrder, ProfitLossOrder, SingleLegOrder, Separator, DeleteContract, ChooseContracts };

struct OrderEntry {
    UINT command;
    const char* text;
    MenuItem feature;
    OrderWindow window;
};

constexpr OrderEntry kOrderEntries[] = {
    {ConditionOrder, "下条件单(F4)", MenuItem::ConditionOrders, OrderWindow::Condition},
    {ProfitLossOrder, "下盈损单(F5)", MenuItem::ProfitLossOrders, OrderWindow::ProfitLoss},
    {SingleLegOrder, "下交易所单腿(F6)", MenuItem::SingleLegOrders, OrderWindow::SingleLeg},
};

}  // namespace

CQuotGrid::CQuotGrid()
    : GroupGrid({.type = GroupType::Futures,
                 .gridName = "Quotation_Plainticket",
                 .controlId = IDC_FUTURES_GRID,
                 .deleteCommand = DeleteContract,
                 .chooseCommand = ChooseContracts,
                 .keys = {FuturesKey::Contract, FuturesKey::Last, FuturesKey::Bid, FuturesKey::Ask,
                          FuturesKey::UpperLimit, FuturesKey::LowerLimit}}) {}

QuoteTexts CQuotGrid::TextsOf(const QuoteRecord& quote) const {
    return FuturesTexts(quote, FindContractFacts(FieldText(quote.contract)), GetSystemConfigParam());
}

void CQuotGrid::OfferOrders() {
    bool offered = false;
    for (const OrderEntry& entry : kOrderEntries) {
        if (QueryAvailableMenuItem(entry.feature)) offered |= AppendMenuItem(entry.text, entry.command);
    }
    if (offered) AppendMenuItem("", Separator, MenuItemKind::Separator);
    CreateHoverTipLines(
        {"双击最新价：买入委托；", "双击卖出价：买入委托；", "双击买入价：卖出委托；", "　　　右键：设置列表。"});
}

bool CQuotGrid::OnRowDoubleClicked(const QuotedRow& row, int key) {
    if (IsIndexContract(row.contract)) return false;
    ShowAsCurrent(row.contract);
    FillOrderFromDoubleClick(row, key);
    return true;
}

void CQuotGrid::OnRowEntered(const QuotedRow& row, bool inView) {
    if (!inView) return;
    ShowAsCurrent(row.contract);
    FillOrderFromEnterKey(row);
}

bool CQuotGrid::OnCommand(UINT id, UINT code, HWND control) {
    const auto entry = std::ranges::find(kOrderEntries, id, &OrderEntry::command);
    if (!IsFromOwnMenu(code, control) || entry == std::end(kOrderEntries))
        return GroupGrid::OnCommand(id, code, control);
    OpenOrderWindowForCursor(entry->window);
    return true;
}

void CQuotGrid::OpenOrderWindowForCursor(OrderWindow window) {
    const std::optional<QuotedRow> row = ReadCursorRow();
    if (row && IsIndexContract(row->contract)) return;
    if (row) ShowAsCurrent(row->contract);
    OpenSpecialOrder(window, row);
}
