/*
 * Supplies what is special to the day's deals in a dialog that CTallyDlg runs. The constructor
 * hands the base its control ids, texts and reply kind; SendQuery starts a query, KeepRecords
 * turns the rows into records, and ShowRecords merges, filters and sorts these for the grid.
 */
#include "services/filltally/filltally_dlg.h"

#include "bus/calls/host_calls.h"
#include "bus/cells/deal_cells.h"
#include "requests/account_queries.h"
#include "requests/row_checks.h"
#include "resources/tally_ids.h"

namespace {

// Marks the replies to this window's query of the day's deals.
constexpr std::uint16_t kDealQueryReply = 2;

enum class Key { OrderNumber, Contract };

}  // namespace

CFilltallyDlg::CFilltallyDlg()
    : CTallyDlg({.busName = kFilltally,
                 .replyKind = kDealQueryReply,
                 .cellCount = kDealCellCount,
                 .faultOfRow = FaultOfListedDeal,
                 .gridName = "Filltally",
                 .queryingHint = "正在查询当日成交...",
                 .finishedHint = "查询当日成交完毕！",
                 .headingId = IDC_FILLS_HEADING,
                 .backId = IDC_FILLS_BACK,
                 .queryId = IDC_FILLS_QUERY,
                 .gridId = IDC_FILLS_GRID,
                 .varietyId = IDC_FILLS_VARIETY,
                 .contractId = IDC_FILLS_CONTRACT,
                 .buySellId = IDC_FILLS_BUY_SELL,
                 .openCloseId = IDC_FILLS_OPEN_CLOSE,
                 .viewId = IDC_FILLS_VIEW}) {}

bool CFilltallyDlg::OnInitDialog() {
    CTallyDlg::OnInitDialog();
    // ShowRecords casts the selected index to DealView, so the entries must stand in the order of
    // the enum: 同价格汇总 at index 3 is ByPrice.
    FillList(m_view, {"明细", "同合约汇总", "同委托汇总", "同价格汇总", "同委托同价格汇总"});
    return true;
}

void CFilltallyDlg::SendQuery(const ReplyTarget& target) {
    std::string error;
    if (!QueryDeals(target, error)) ShowVXMessageBox("错误", error);
}

void CFilltallyDlg::KeepRecords(const RowChain& rows) {
    ContractFactsCache contracts;
    m_deals.clear();
    for (const RowBlock& row : rows) m_deals.push_back(ReadDayDeal(row, contracts.Of({}, row[DealCell::Contract])));
}

void CFilltallyDlg::ShowRecords(const TallyFilter& filter) {
    const auto view = static_cast<DealView>(m_view.GetCurSel());
    for (const DayDealRecord& deal : SummarizeDeals(m_deals, view)) {
        // The filter sees merged records. Contract, buy or sell and open or close are part of each
        // merge key, so no merged record mixes two values of them.
        if (filter.Passes(deal)) FillRow(deal, view);
    }
    if (view == DealView::Details) return SortDetails(Key::OrderNumber);
    // The order number is blank in the views by contract and by price, so these sort by contract.
    m_grid.SortAscending(m_grid.GetColumnIndex(KeepsOrdersApart(view) ? Key::OrderNumber : Key::Contract));
}

void CFilltallyDlg::FillRow(const DayDealRecord& deal, DealView view) {
    // A merged row leaves out what belongs to a single deal or order: by order it still shows
    // order number and seat but no time or number, by contract none of the four.
    const bool oneOrder = KeepsOrdersApart(view);
    const bool oneDeal = view == DealView::Details;
    AppendRow({oneOrder ? deal.orderNumber : "", deal.contract, deal.buySell, deal.openClose,
               std::to_string(deal.quantity), deal.AveragePriceText(), deal.tradingDate, deal.tradingCode,
               oneOrder ? deal.seat : "", oneDeal ? deal.time : "", oneDeal ? deal.number : "", deal.hedge,
               deal.exchangeName, deal.facts.currencyName});
}
