/*
 * Shows the combination contracts of the table set that pass the exchange filter. The button, a
 * new filter choice, activation of the page and two bus commands all lead to Query, which rebuilds
 * the whole grid in one go. A double click goes the other way: the row's code is looked up in the
 * table set again and the contract found is passed on as an opening order.
 */
#include "ledgerpane/combinations/combo_contract_page.h"

#include "bus/codes/trade_codes.h"
#include "bus/numbers.h"
#include "bus/tables/combinations.h"
#include "bus/tables/exchanges.h"
#include "ledgerpane/combinations/combination_trading.h"
#include "resources/ledgerpane_combinations_ids.h"

namespace {

using Key = ComboContractKey;

constexpr Shortcut kQueryKey{15001, "查询(%s)"};

}  // namespace

CQueryComboContractDlg::CQueryComboContractDlg(CQueryMainDlg& window)
    : CQueryPage(window, PageKind::CombinationContracts) {
    OnBusCommand(kQueryCombinationContractsCommand, [this] { Query(); });
    OnBusCommand("_LedgerpaneUpdateCombineContract", [this] { Query(); });
}

void CQueryComboContractDlg::InitPage() {
    AddQueryButton(
        IDC_COMBO_CONTRACTS_QUERY, [this] { Query(); }, kQueryKey);
    AddLabel(IDC_COMBO_CONTRACTS_EXCHANGE_LABEL);
    BindControl(IDC_COMBO_CONTRACTS_EXCHANGE, m_filter);
    // Offers only main seat exchanges that have combinations.
    m_filter.Fill([](const ExchangeRecord& exchange) { return exchange.isMainSeat && exchange.hasCombinations; });
    AddNotification(IDC_COMBO_CONTRACTS_EXCHANGE, CBN_SELCHANGE, [this] { Query(); });
    SetButtonRow(
        {IDC_COMBO_CONTRACTS_QUERY, kRowGap, IDC_COMBO_CONTRACTS_EXCHANGE_LABEL, IDC_COMBO_CONTRACTS_EXCHANGE});

    CreateGrid(m_grid, IDC_COMBO_CONTRACTS_GRID, "QueryConbineContract", "双击：生成组合委托单。");
    m_grid.SetDoubleClickAction([this](int row) { PrepareOrder(row); });
}

bool CQueryComboContractDlg::OnPageActivate(int activate, int reserved) {
    // Refills the grid before the base class handles the activation; other values of `activate` go
    // straight to the base class.
    if (activate == 1) Query();
    return CQueryPage::OnPageActivate(activate, reserved);
}

void CQueryComboContractDlg::Query() {
    // The bus commands are bound in the constructor, so one can arrive before the window exists.
    if (!Handle()) return;
    // Has to come before the loop, where Admits tests against the choice. That test takes the
    // exchange's name, not its code.
    m_filter.ReadChoice();
    m_grid.BeginRefill();
    for (const CombineContractRecord& combination : GetCombineContracts()) {
        if (!m_filter.Admits(GetExchangeName(FieldText(combination.exchange)))) continue;
        FillRow(m_grid.AppendRow(m_grid.GetRowCount()), combination);
    }
    m_grid.EndRefill();
}

void CQueryComboContractDlg::FillRow(int row, const CombineContractRecord& combination) {
    const std::string_view exchange = FieldText(combination.exchange), kind = FieldText(combination.kind);
    m_grid.SetCellText(row, Key::Exchange, exchange);
    m_grid.SetCellText(row, Key::ExchangeName, GetExchangeName(exchange));
    m_grid.SetCellText(row, Key::Kind, kind);
    m_grid.SetCellText(row, Key::Code, FieldText(combination.code));
    m_grid.SetCellText(row, Key::LegCount, std::to_string(combination.legCount));
    m_grid.SetCellText(row, Key::Leg1, FieldText(combination.legs[0]));
    m_grid.SetCellText(row, Key::Leg2, FieldText(combination.legs[1]));
    m_grid.SetCellText(row, Key::MaxQuantity, std::to_string(combination.maxQuantity));
    m_grid.SetCellText(row, Key::PriceTick, FormatTwoDecimals(combination.priceTick));

    // Looks up the strategy for buying to open, the same direction as the order that a double
    // click prepares. Without one, the row is kept and its two ratio cells stay unset.
    const CombineStrategyRecord* const strategy =
        FindCombineStrategy(exchange, kind, CombineType::kCombination, BuySell::kBuy, OpenClose::kOpen);
    if (!strategy) return;
    m_grid.SetCellText(row, Key::Leg1Ratio, std::to_string(strategy->legs[0].ratio));
    m_grid.SetCellText(row, Key::Leg2Ratio, std::to_string(strategy->legs[1].ratio));
}

void CQueryComboContractDlg::PrepareOrder(int row) {
    // The code alone identifies the contract, and a double click does nothing if the table set no
    // longer has it.
    if (const auto combination = FindCombineContract({}, {}, m_grid.GetCellText(row, Key::Code))) {
        PrepareOpeningOrder(*combination);
    }
}
