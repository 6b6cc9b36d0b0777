#include "services/entrytally/entrytally_dlg.h"

#include "bus/calls/frame_calls.h"
#include "bus/calls/host_calls.h"
#include "bus/cells/order_cells.h"
#include "bus/contracts/prices.h"
#include "requests/account_queries.h"
#include "requests/row_checks.h"
#include "resources/tally_ids.h"

namespace {

// Marks the replies to this window's query of the day's orders.
constexpr std::uint16_t kOrderQueryReply = 1;

enum class Key {
    Number,
    Contract,
    Status,
    BuySell,
    OpenClose,
    Quantity,
    Price,
    DealtQuantity,
    DealPrice,
    TradingCode,
    ExchangeName,
    Seat,
    OrderTime,
    ExchangeNumber,
    ReportTime,
    CancelTime,
    Hedge,
    Currency,
};

// These say nothing about merged orders.
constexpr Key kDetailKeys[] = {Key::Number,         Key::Price,        Key::DealtQuantity, Key::DealPrice,
                               Key::TradingCode,    Key::ExchangeName, Key::Seat,          Key::OrderTime,
                               Key::ExchangeNumber, Key::ReportTime,   Key::CancelTime};

}  // namespace

CEntrytallyDlg::CEntrytallyDlg()
    : CTallyDlg({.busName = kEntrytally,
                 .replyKind = kOrderQueryReply,
                 .cellCount = kShortOrderCellCount,
                 .faultOfRow = FaultOfOrderRow,
                 .gridName = "Entrytally",
                 .queryingHint = "正在查询当日委托...",
                 .finishedHint = "查询当日委托完毕！",
                 .headingId = IDC_ENTRIES_HEADING,
                 .backId = IDC_ENTRIES_BACK,
                 .queryId = IDC_ENTRIES_QUERY,
                 .gridId = IDC_ENTRIES_GRID,
                 .varietyId = IDC_ENTRIES_VARIETY,
                 .contractId = IDC_ENTRIES_CONTRACT,
                 .buySellId = IDC_ENTRIES_BUY_SELL,
                 .openCloseId = IDC_ENTRIES_OPEN_CLOSE,
                 .viewId = IDC_ENTRIES_VIEW}) {}

// The layout that the grid saves when it goes must not keep the summary's hidden columns.
CEntrytallyDlg::~CEntrytallyDlg() {
    if (m_detailsHidden) HideDetailColumns(false);
}

bool CEntrytallyDlg::OnInitDialog() {
    BindControl(IDC_ENTRIES_CANCELLABILITY, m_cancellability);
    CTallyDlg::OnInitDialog();
    FillList(m_view, {"明细", "汇总"});
    FillList(m_cancellability, {kAll, "可撤", "不可撤"});
    return true;
}

void CEntrytallyDlg::SendQuery(const ReplyTarget& target) {
    std::string error;
    if (QueryOrders(target, error)) return;
    ShowVXMessageBox("错误", error);
    SetHintText(HintType::Progress, error);
}

void CEntrytallyDlg::KeepRecords(const RowChain& rows) {
    ContractFactsCache contracts;
    m_orders.clear();
    for (const RowBlock& row : rows) {
        m_orders.push_back(ReadDayOrder(row, contracts.Of(row[OrderCell::Exchange], row[OrderCell::Contract])));
    }
}

void CEntrytallyDlg::ShowRecords(const TallyFilter& filter) {
    const bool merged = m_view.GetCurSel() != 0;
    const auto cancellability = static_cast<Cancellability>(m_cancellability.GetCurSel());
    HideDetailColumns(merged);
    for (const DayOrderRecord& order : merged ? SummarizeOrders(m_orders) : m_orders) {
        if (filter.Passes(order) && HasCancellability(order, cancellability)) FillRow(order);
    }
    if (!merged) return SortDetails(Key::Number);
    m_grid.SortAscending(m_grid.GetColumnIndex(Key::Contract));
}

void CEntrytallyDlg::FillRow(const DayOrderRecord& order) {
    AppendRow({order.number, order.contract, order.statusText, order.buySell, order.openClose,
               std::to_string(order.quantity), FormatPrice(order.price, order.facts.tick), order.dealtQuantity,
               FormatPrice(order.dealPrice, order.facts.tick), order.tradingCode, order.exchangeName, order.seat,
               order.orderTime, order.exchangeNumber, order.reportTime, order.cancelTime, order.hedge,
               order.facts.currencyName});
}

void CEntrytallyDlg::HideDetailColumns(bool hide) {
    for (const Key key : kDetailKeys) m_grid.SetColumnHidden(m_grid.GetColumnIndex(key), hide);
    m_detailsHidden = hide;
}
