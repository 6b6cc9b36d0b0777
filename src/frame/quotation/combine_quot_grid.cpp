/*
 * Adapts the common group grid to exchange combinations. The constructor gives the base its
 * columns and command ids, TextsOf turns a quote into cell texts, and the row handlers pass the
 * chosen row on to the combination order input. Each way into an order makes the row's contract
 * the current one first and fills or opens the order afterwards.
 */
#include "frame/quotation/combine_quot_grid.h"

#include "bus/calls/frame_calls.h"
#include "bus/contracts/prices.h"
#include "bus/text.h"
#include "frame/quotation/order_input.h"
#include "resources/quotation_ids.h"

namespace {

enum Command : UINT { CombinationOrder, DeleteContract, ChooseContracts, Separator };

}  // namespace

// The base gets the ids for deleting and choosing contracts; OnCommand therefore handles only
// CombinationOrder and leaves the others to it.
CCombineQuotGrid::CCombineQuotGrid()
    : GroupGrid({.type = GroupType::Combinations,
                 .gridName = "Quotation_CombineOrder",
                 .controlId = IDC_COMBINATION_GRID,
                 .deleteCommand = DeleteContract,
                 .chooseCommand = ChooseContracts,
                 .keys = {CombinationKey::Contract, CombinationKey::Last, CombinationKey::Bid, CombinationKey::Ask,
                          CombinationKey::UpperLimit, CombinationKey::LowerLimit}}) {}

QuoteTexts CCombineQuotGrid::TextsOf(const QuoteRecord& quote) const {
    // The price step depends on the contract, and the log and the cells are formatted with the
    // same one.
    const double tick = GetPriceTick(FieldText(quote.contract));
    WriteErrorLog(LogType::Operation, "设置组合行情(行情栏) - 买价 = " + FormatPrice(quote.combinationBidPrice, tick));
    WriteErrorLog(LogType::Operation, "设置组合行情(行情栏) - 卖价 = " + FormatPrice(quote.combinationAskPrice, tick));
    return CombinationTexts(quote, tick);
}

void CCombineQuotGrid::OfferOrders() {
    AppendMenuItem("下交易所组合单(F7)", CombinationOrder);
    AppendMenuItem("", Separator, MenuItemKind::Separator);
    CreateHoverTipLines({"双击卖出价：买入委托；", "双击买入价：卖出委托；", "　　　右键：设置列表。"});
}

bool CCombineQuotGrid::OnRowDoubleClicked(const QuotedRow& row, int key) {
    ShowAsCurrent(row.contract);
    FillCombinationFromDoubleClick(row, key);
    return true;
}

void CCombineQuotGrid::OnRowEntered(const QuotedRow& row, bool inView) {
    ShowAsCurrent(row.contract);
    FillCombinationFromEnterKey(row, inView);
}

bool CCombineQuotGrid::OnCommand(UINT id, UINT code, HWND control) {
    if (!IsFromOwnMenu(code, control) || id != CombinationOrder) return GroupGrid::OnCommand(id, code, control);
    const std::optional<QuotedRow> row = ReadCursorRow();
    // Without a row under the cursor the current contract is set to the empty text, and the order
    // window is still asked for, with no row to fill in.
    ShowAsCurrent(row ? row->contract : "");
    OpenCombinationOrder(row);
    return true;
}
