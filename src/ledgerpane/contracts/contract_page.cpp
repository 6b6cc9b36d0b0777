/*
 * Lists the contracts, filtered by exchange, and opens an order or the fee rates for one of them.
 * Query first tries to refresh the shared contract table, then fills the grid from that table
 * whether or not the refresh worked. The answer is returned by the request call itself, so unlike
 * pages with reply routes everything happens within Query. A double click passes the contract code
 * of the row to PrepareBuyOrder, which looks up the rest.
 */
#include "ledgerpane/contracts/contract_page.h"

#include "bus/calls/frame_calls.h"
#include "bus/calls/order_window_calls.h"
#include "bus/calls/table_calls.h"
#include "bus/cells/contract_cells.h"
#include "bus/codes/code_texts.h"
#include "bus/contracts/contract_lookup.h"
#include "bus/contracts/contract_table_file.h"
#include "ledgerpane/contracts/fee_rate_dialog.h"
#include "ledgerpane/page/order_window.h"
#include "requests/reference_queries.h"
#include "requests/row_checks.h"
#include "resources/ledgerpane_contracts_ids.h"
#include "winkit/app.h"

namespace {

constexpr Shortcut kQueryKey{7001, "查询(%s)"};
constexpr Shortcut kRatesKey{8001, "查询费率(%s)"};

// Cells copied unchanged into the grid; the currency is missing here because AppendContract turns
// its code into a name.
constexpr std::pair<ContractKey, ContractCell> kTextColumns[] = {
    {ContractKey::Exchange, ContractCell::Exchange},
    {ContractKey::ExchangeName, ContractCell::ExchangeName},
    {ContractKey::VarietyName, ContractCell::VarietyName},
    {ContractKey::VarietyCode, ContractCell::VarietyCode},
    {ContractKey::Code, ContractCell::Code},
    {ContractKey::Name, ContractCell::Name},
    {ContractKey::Multiplier, ContractCell::Multiplier},
    {ContractKey::DeliveryMonth, ContractCell::DeliveryMonth},
    {ContractKey::PriceTick, ContractCell::PriceTick},
};

// After a failure or an empty answer the contracts of the login stay, and so does their file: a part of the list would
// leave every later query of a missing contract failing. False, with the reason, when the list could not be taken.
bool RefreshContractTable(std::string& error) {
    const OwnedRequest record = QueryContracts(error);
    if (!record) return false;
    // The rows are checked and keyed while being read, before any of them can reach the shared
    // table.
    const std::optional<RowChain> rows =
        ReadListRows(*record, ListLayout(kContractCellCount), error, {FaultOfContractRow, KeyOfContractRow});
    // Two kinds of nothing: no optional means the answer could not be read, while an empty chain
    // is a valid answer without contracts, which leaves the table alone and counts as success.
    if (!rows) return false;
    // The file is written only after the table has taken the new rows.
    if (*rows && ReplaceTableRecords(kContractTable, *rows, error)) DumpContractTable(*record->results);
    return true;
}

void PrepareBuyOrder(const std::string& contract) {
    // A buy that opens a position, with the contract's default quantity; the price is left out of
    // these terms.
    OrderInputRecord input = OrderInputOf({.exchange = GetContractExchange(contract),
                                           .contract = contract,
                                           .buySell = BuySell::kBuy,
                                           .openClose = OpenClose::kOpen,
                                           .quantity = DefaultQuantityText(contract)});
    // Clears just the trading code's bit and leaves the rest of the mask as OrderInputOf set it.
    input.fieldMask &= ~OrderField::TradingCode;
    // The choice is made first and adjusted afterwards, so only the priced window changes when the
    // combination window is open.
    OrderWindowChoice choice = ChooseOrderWindow();
    // Unlike the other pages, this one gives the combination window a price too.
    if (GetPopupWindowType() == OpenOrderWindow::Combination) choice.pricedAs = OrderWindow::Combination;
    FillOrderWindow(choice, input);
}

}  // namespace

CQueryContractDlg::CQueryContractDlg(CQueryMainDlg& window) : CQueryPage(window, PageKind::Contracts) {
    OnBusCommand(kQueryContractsCommand, [this] { Query(); });
}

void CQueryContractDlg::InitPage() {
    AddQueryButton(
        IDC_CONTRACTS_QUERY, [this] { Query(); }, kQueryKey);
    AddButton(
        IDC_CONTRACTS_RATES, [this] { ShowRates(); }, kRatesKey);
    AddLabel(IDC_CONTRACTS_EXCHANGE_LABEL);
    BindControl(IDC_CONTRACTS_EXCHANGE, m_filter);
    // Only exchange records marked as main seat are offered.
    m_filter.Fill([](const ExchangeRecord& exchange) { return exchange.isMainSeat; });
    // Choosing another exchange runs the full Query, so it asks for the contracts again and does
    // not merely filter the rows.
    AddNotification(IDC_CONTRACTS_EXCHANGE, CBN_SELCHANGE, [this] { Query(); });
    SetButtonRow(
        {IDC_CONTRACTS_QUERY, IDC_CONTRACTS_RATES, kRowGap, IDC_CONTRACTS_EXCHANGE_LABEL, IDC_CONTRACTS_EXCHANGE});

    CreateGrid(m_grid, IDC_CONTRACTS_GRID, "QueryContract", "双击：生成委托单。");
    m_grid.SetDoubleClickAction([this](int row) { PrepareBuyOrder(m_grid.GetCellText(row, ContractKey::Code)); });
}

void CQueryContractDlg::Query() {
    // The bus command can call this before the page has a window, when neither the filter nor the
    // grid can be used.
    if (!Handle()) return;
    std::string error;
    // The contracts of the login are still shown, and can still be filtered: the hint bar says why they are not new.
    if (!RefreshContractTable(error)) SetHintText(HintType::Error, error);
    // The text is used again below. Left in place, a failed refresh already shown in the hint bar
    // would also open a message box at the end.
    error.clear();

    // The choice is read once before the loop, as Admits is asked for every contract.
    m_filter.ReadChoice();
    m_grid.BeginRefill();
    for (const RowBlock& contract : GetContractInfo({}, {}, {}, &error)) {
        // The filter compares exchange names, not exchange codes.
        if (m_filter.Admits(contract[ContractCell::ExchangeName])) AppendContract(contract);
    }
    m_grid.EndRefill();
    // Shown only after the refill has ended, so the grid is complete again while the box waits for
    // the user.
    if (!error.empty()) AppMessageBox(error);
}

void CQueryContractDlg::AppendContract(const RowBlock& contract) {
    // The count before appending becomes the row data, so the first row gets 0 and the next 1.
    const int row = m_grid.AppendRow(m_grid.GetRowCount());
    for (const auto& [key, cell] : kTextColumns) m_grid.SetCellText(row, key, contract[cell]);
    m_grid.SetCellText(row, ContractKey::Currency, GetCurrencyName(contract[ContractCell::Currency]));
}

void CQueryContractDlg::ShowRates() {
    // The dialog is a temporary object, which works because DoModal returns only when it is
    // closed.
    CFeeRateDlg(m_grid.GetCellText(m_grid.GetCursorRow(), ContractKey::Code), this).DoModal();
}
